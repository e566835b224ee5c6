#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/scene/node.h"

namespace mosaria {

/// A node with components that is on screen: shown, not faded out and not clipped away.
struct VisibleNode {
    Node* node = nullptr;
    /// The part of it that can be seen, in screen pixels from the bottom left.
    Rect rect;
    std::optional<std::string> text;

    /// A tap at its centre would reach it, or the control that holds it.
    bool IsReachable() const;
};

/// Back to front.
std::vector<VisibleNode> VisibleNodes();

}  // namespace mosaria
