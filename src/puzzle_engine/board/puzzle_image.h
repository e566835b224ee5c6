#pragma once

#include "platform/core/event.h"
#include "platform/ui/image.h"

namespace mosaria {

class Button;
class TweenBase;

/// The small reference picture.
class PuzzleImage : public Component {
public:
    RawImage* image = nullptr;
    /// Shows the picture when played forward.
    TweenBase* animationTween = nullptr;

    void SetImage(TexturePtr texture, Rect imageRect);
    void SetState(bool state, bool animate);
};

/// The button that shows and hides the small reference picture.
class PuzzleImageToggle : public Component {
public:
    /// Whether the picture is shown.
    bool state = false;
    Button* button = nullptr;
    /// Gives the button its "on" look when played forward.
    TweenBase* animationTween = nullptr;

    /// With the state and whether to animate: once, unanimated, before its first frame, and then at every press.
    Event<bool, bool> OnStateChanged;

    void ToggleState();

protected:
    void OnCreated() override;
    void OnStart() override;
};

}  // namespace mosaria
