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

private:
    void OnShown() override;
    void OnHidden() override { taps_.Stop(); }

    Tween taps_;
};

/// The template of the tutorials' hand. Touches pass through it.
void BuildFinger(Node& root);

}  // namespace mosaria
