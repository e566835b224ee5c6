#pragma once

#include "platform/scene/node.h"

namespace mosaria {

/// A popup's buttons, held back for a moment so that the player sees the prize before tapping it away. It needs a Group
/// on its node.
class ButtonGroup : public Component {
public:
    /// Hides the buttons now and fades them in a second later.
    void Reveal();
    /// Also calls off a Reveal.
    void Hide();

private:
    Scope revealing_;
};

}  // namespace mosaria
