#pragma once

#include "platform/core/changes.h"
#include "platform/scene/node.h"

namespace mosaria {

/// Fades and switches off its node and everything below it. Groups inside one another multiply.
class Group : public Component {
public:
    float Alpha() const { return alpha_; }
    void SetAlpha(float alpha) { SetVisible(alpha_, alpha); }

    /// When false, the controls below do not react, though they still stop touches.
    bool interactable = true;
    /// When false, touches pass through everything below.
    bool blocksTouches = true;

private:
    float alpha_ = 1;
};

/// Nothing on or below its node is drawn or hit outside the node's upright world rectangle.
class Clip : public Component {};

}  // namespace mosaria
