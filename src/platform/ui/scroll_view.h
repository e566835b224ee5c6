#pragma once

#include <array>
#include <optional>

#include "platform/core/event.h"
#include "platform/ui/pointer.h"

namespace mosaria {

enum class Axis { Horizontal, Vertical };

/// Moves `content` under the finger within its own node, the viewport, with inertia and elastic ends. It takes
/// touches in the whole viewport; add a Clip to the node to hide what lies outside. The content is a child whose
/// anchored position the view changes; anyone may change that or its size too, and the view springs back into range.
/// A drag that starts across its axis goes to the next scroll view above, when there is one.
class ScrollView : public Component, public DragListener, public WheelListener {
public:
    ScrollView(Node& content, Axis axis);

    Node& Content() const { return *content_; }
    Node& Viewport() const { return GetNode(); }

    /// When false, fingers and the wheel do not move it.
    bool canScroll = true;
    bool inertia = true;
    /// When false, it stops dead at its ends.
    bool elastic = true;
    /// How quickly a fling dies away: its speed falls to 1/e in 1/friction seconds.
    float friction = 2.2f;

    Axis GetAxis() const { return axis_; }
    float ViewLength() const;
    /// How far the view has moved from the content's top or left end: from 0 to ScrollRange unless stretched.
    float Scrolled() const;
    void SetScrolled(float distance);
    float ScrollRange() const;

    /// Along its axis: 0 at the content's left or bottom end, 1 at its right or top end, beyond them while stretched.
    float NormalizedPosition() const;
    void SetNormalizedPosition(float position);
    /// Of the content along the axis, in its parent's units a second; positive is to the right or up.
    float Velocity() const { return velocity_; }
    void StopMovement();
    bool IsDragging() const { return finger_.has_value(); }
    /// Lets go of the finger that drags it, until that finger presses again.
    void CancelDrag();

    /// With the normalised position, at most once a frame, whenever the content has moved or either size has changed.
    Event<float> OnScrolled;
    Event<> OnDragBegan;
    /// Also when a turn of the wheel has come to rest.
    Event<> OnDragEnded;

    bool IsInFlight() const override;
    void OnDragPossible(const Pointer& pointer) override;
    void OnDragBegin(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;
    void OnDragEnd(const Pointer& pointer) override;
    bool OnWheel(Vec2 screenPoint, Vec2 notches) override;

protected:
    void OnLateFrame(float seconds) override;
    void OnHidden() override;
    bool IsAcross(Vec2 movement) const;
    ScrollView* CrossingViewAbove() const;

private:
    float Along(Vec2 v) const { return axis_ == Axis::Horizontal ? v.x : v.y; }
    /// 1 when the content moves the positive way as Scrolled grows, else -1.
    float Forwards() const { return axis_ == Axis::Horizontal ? -1 : 1; }
    float ToUnits(Vec2 pixels) const;
    void Coast(float seconds);
    void FollowWheel(float seconds);

    Node* content_;
    Axis axis_;
    float velocity_ = 0;
    float wheelDistanceLeft_ = 0;
    std::optional<int> finger_;
    Handle<ScrollView> handedTo_;
    /// Scrolled, the range and the view's length when OnScrolled was last raised.
    std::array<float, 3> reported_{};
};

}  // namespace mosaria
