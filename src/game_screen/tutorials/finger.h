#pragma once

#include "platform/scene/node.h"
#include "platform/tween/tween.h"

namespace mosaria {

class Image;

/// Makes a pointing hand tap, with a ripple under its fingertip, for as long as it is shown.
class FingerTap : public Component {
public:
    Node* hand = nullptr;
    Image* ripple = nullptr;
    /// Where the hand touches down, and how far from there it is between two taps.
    Vec2 touchPoint{0};
    Vec2 hoverOffset{0};

private:
    void OnShown() override;
    void OnHidden() override { taps_.Stop(); }

    Tween taps_;
};

/// The template of the tutorials' hand. Touches pass through it.
void BuildFinger(Node& root);

}  // namespace mosaria
