#pragma once

#include <functional>
#include <utility>

#include "platform/core/owner.h"

namespace mosaria {

/// At most one callback, which waits to be run once and lapses with its owner.
class PendingAction {
public:
    void Set(const Owner& owner, std::function<void()> action) {
        owner_ = owner.GetLife();
        action_ = std::move(action);
    }

    void Forget() { action_ = nullptr; }

    /// False when there was nothing to run. The action may set its successor.
    bool RunOnce() {
        const std::function<void()> action = std::exchange(action_, nullptr);
        if (!action || !owner_) return false;
        action();
        return true;
    }

private:
    Life owner_;
    std::function<void()> action_;
};

}  // namespace mosaria
