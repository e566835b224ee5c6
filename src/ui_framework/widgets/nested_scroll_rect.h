#pragma once

#include "platform/core/log.h"
#include "platform/ui/scroll_view.h"

namespace mosaria {

/// A horizontal row inside a vertical list, which is handed the drags that are mostly vertical.
class NestedScrollRect : public ScrollView {
public:
    explicit NestedScrollRect(Node& content) : ScrollView(content, Axis::Horizontal) {}

    bool ShouldForwardToParent(const Pointer& pointer) const { return CrossingViewAbove() && IsAcross(pointer.delta); }

private:
    void OnStart() override {
        if (!CrossingViewAbove()) LogWarning("NestedScrollRect: 未找到父级滚动视图");
    }
};

}  // namespace mosaria
