#pragma once

#include <optional>

#include "platform/ui/pointer.h"

namespace mosaria {

class Button;

/// The enlarged reference picture: a card that floats over the game and can be dragged and pinched. It keeps its place
/// and size while hidden.
class PuzzleImageDisplayer : public Component, public PressListener, public DragListener, public WheelListener {
public:
    Button* closeButton = nullptr;
    float minScale = 1;
    float maxScale = 1.5f;
    /// How much of the fingers' spreading it follows.
    float scaleSpeed = 0.7f;

    void Show() { GetNode().SetActive(true); }
    void Hide() { GetNode().SetActive(false); }
    /// Back to the place and size that the layout gave it.
    void ResetPosition();
    void OnButtonCloseClicked();

    void OnPointerDown(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;
    void OnPointerUp(const Pointer& pointer) override;
    bool OnWheel(Vec2 screenPoint, Vec2 notches) override;

protected:
    void OnCreated() override;
    void OnHidden() override;

private:
    struct Pinch {
        float initialDistance;
        float initialScale;
        Vec2 center;
    };

    std::vector<Vec2> TouchesOverPicture() const;
    void FollowPinch();
    void ScaleTo(float scale);
    void KeepOnScreen();

    Vec2 defPosition_{0};
    Vec2 defScale_{1};
    std::optional<Vec2> dragOffset_;
    std::optional<Pinch> pinch_;
};

}  // namespace mosaria
