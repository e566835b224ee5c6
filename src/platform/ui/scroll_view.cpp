#include "platform/ui/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "platform/device/screen.h"
#include "platform/device/touches.h"

namespace mosaria {
namespace {

// Speeds are in the viewport's units a second.
constexpr float kRestingSpeed = 12;
constexpr float kFlightSpeed = 250;
constexpr float kTopSpeed = 24000;
constexpr float kRestingDistance = 0.25f;
constexpr float kSpringTime = 0.13f;
/// How much of the finger's movement the content follows at the very start of a stretch.
constexpr float kStretchGive = 0.55f;
/// A drag must be this much more across the axis than along it to go to the view above.
constexpr float kCrossingBias = 1.1f;
constexpr float kUnitsPerNotch = 260;
constexpr float kWheelEagerness = 18;

/// How far the content is stretched when the finger has pulled `pull` past the end; never as far as `limit`.
float StretchFor(float pull, float limit) {
    return pull * kStretchGive / (1 + std::abs(pull) * kStretchGive / limit);
}

float PullFor(float stretch, float limit) {
    constexpr float kMostStretch = 0.99f;
    return stretch / kStretchGive / (1 - std::min(std::abs(stretch) / limit, kMostStretch));
}

bool IsDown(int finger) {
    return std::ranges::any_of(Touches::Current().All(),
                               [finger](const Touch& touch) { return touch.id == finger && touch.IsDown(); });
}

}  // namespace

ScrollView::ScrollView(Node& content, Axis axis) : content_(&content), axis_(axis) {}

float ScrollView::ViewLength() const {
    return Along(Viewport().Size());
}

float ScrollView::Scrolled() const {
    const Rect content = content_->RectIn(Viewport());
    const Rect view = Viewport().LocalRect();
    return axis_ == Axis::Horizontal ? view.Left() - content.Left() : content.Top() - view.Top();
}

void ScrollView::SetScrolled(float distance) {
    const float move = (distance - Scrolled()) * Forwards();
    content_->SetAnchoredPosition(content_->AnchoredPosition() +
                                  (axis_ == Axis::Horizontal ? Vec2(move, 0) : Vec2(0, move)));
}

float ScrollView::ScrollRange() const {
    return std::max(Along(content_->Size() * content_->Scale()) - ViewLength(), 0.0f);
}

float ScrollView::NormalizedPosition() const {
    const float range = ScrollRange();
    const float share = range > 0 ? Scrolled() / range : 0;
    return axis_ == Axis::Horizontal ? share : 1 - share;
}

void ScrollView::SetNormalizedPosition(float position) {
    StopMovement();
    SetScrolled((axis_ == Axis::Horizontal ? position : 1 - position) * ScrollRange());
}

void ScrollView::StopMovement() {
    velocity_ = 0;
    wheelDistanceLeft_ = 0;
}

void ScrollView::CancelDrag() {
    finger_.reset();
    StopMovement();
}

float ScrollView::ToUnits(Vec2 pixels) const {
    return Along(Viewport().LocalToWorld().Inverse().Direction(pixels / Screen::Current().PixelsPerWorldUnit()));
}

ScrollView* ScrollView::CrossingViewAbove() const {
    auto* above = GetNode().Parent()->FindAbove<ScrollView>();
    return above && above->axis_ != axis_ ? above : nullptr;
}

bool ScrollView::IsInFlight() const {
    const ScrollView* above = CrossingViewAbove();
    return std::abs(velocity_) > kFlightSpeed || (above && above->IsInFlight());
}

bool ScrollView::IsAcross(Vec2 movement) const {
    const Vec2 reach = glm::abs(movement);
    return reach.x + reach.y - Along(reach) > kCrossingBias * Along(reach);
}

void ScrollView::OnDragPossible(const Pointer& pointer) {
    StopMovement();
    if (ScrollView* above = CrossingViewAbove()) above->OnDragPossible(pointer);
}

void ScrollView::OnDragBegin(const Pointer& pointer) {
    if (finger_) return;
    if (ScrollView* above = CrossingViewAbove(); above && IsAcross(pointer.delta)) {
        // From now on it hears of every finger that is not this view's, and picks out its own.
        handedTo_ = above;
        return above->OnDragBegin(pointer);
    }
    if (!IsShown()) return;

    finger_ = pointer.id;
    OnDragBegan.Raise();
}

void ScrollView::OnDrag(const Pointer& pointer) {
    if (finger_ != pointer.id && handedTo_) return handedTo_->OnDrag(pointer);
    if (finger_ != pointer.id || !canScroll || ViewLength() <= 0) return;

    // Worked out from where the content is now, so that its owner may move or resize it in the middle of a drag.
    const float range = ScrollRange();
    const float scrolled = Scrolled();
    const float inRange = std::clamp(scrolled, 0.0f, range);
    const float wanted = inRange + PullFor(scrolled - inRange, ViewLength()) + ToUnits(pointer.delta) * Forwards();
    const float allowed = std::clamp(wanted, 0.0f, range);
    SetScrolled(allowed + (elastic ? StretchFor(wanted - allowed, ViewLength()) : 0));
    velocity_ = ToUnits(pointer.velocity);
}

void ScrollView::OnDragEnd(const Pointer& pointer) {
    if (finger_ != pointer.id && handedTo_) return handedTo_->OnDragEnd(pointer);
    if (finger_ != pointer.id) return;
    finger_.reset();
    const bool isStretched = Scrolled() < 0 || Scrolled() > ScrollRange();
    const bool isFlung = inertia && canScroll && !isStretched;
    velocity_ = isFlung ? std::clamp(ToUnits(pointer.velocity), -kTopSpeed, kTopSpeed) : 0;
    OnDragEnded.Raise();
}

bool ScrollView::OnWheel(Vec2, Vec2 notches) {
    // An ordinary wheel also turns a horizontal view, unless there is a vertical one around it.
    const bool usesSideways = axis_ == Axis::Horizontal && (notches.x != 0 || CrossingViewAbove());
    const float turn = usesSideways ? notches.x : -notches.y;
    if (turn == 0 || !canScroll || finger_) return false;
    velocity_ = 0;
    wheelDistanceLeft_ += turn * kUnitsPerNotch;
    return true;
}

void ScrollView::OnLateFrame(float seconds) {
    // The row that handed the drag over may have been destroyed before it could report the end.
    if (finger_ && !IsDown(*finger_)) OnDragEnd({.id = *finger_});
    if (!finger_) wheelDistanceLeft_ != 0 ? FollowWheel(seconds) : Coast(seconds);
    const std::array now{Scrolled(), ScrollRange(), ViewLength()};
    if (std::exchange(reported_, now) != now) OnScrolled.Raise(NormalizedPosition());
}

void ScrollView::Coast(float seconds) {
    const float scrolled = Scrolled();
    const float end = std::clamp(scrolled, 0.0f, ScrollRange());
    if (!inertia && scrolled == end) velocity_ = 0;
    if (std::abs(scrolled - end) <= kRestingDistance && std::abs(velocity_) <= kRestingSpeed) {
        velocity_ = 0;
        // Rounding leaves a hair that cannot be closed; chasing it would redraw every frame.
        if (std::abs(scrolled - end) > kRestingDistance / 4) SetScrolled(end);
    } else if (scrolled == end) {
        velocity_ *= std::exp(-friction * seconds);
        const float next = scrolled + velocity_ * Forwards() * seconds;
        SetScrolled(elastic ? next : std::clamp(next, 0.0f, ScrollRange()));
    } else if (elastic) {
        Vec2 speed(velocity_ * Forwards(), 0);
        SetScrolled(SmoothDamp({scrolled, 0}, {end, 0}, speed, kSpringTime, seconds).x);
        velocity_ = speed.x * Forwards();
    } else {
        SetScrolled(end);
        velocity_ = 0;
    }
}

void ScrollView::FollowWheel(float seconds) {
    const bool isLastStep = std::abs(wheelDistanceLeft_) < 1;
    const float step = wheelDistanceLeft_ * (isLastStep ? 1 : 1 - std::exp(-kWheelEagerness * seconds));
    const float wanted = Scrolled() + step;
    const float allowed = std::clamp(wanted, 0.0f, ScrollRange());
    SetScrolled(allowed);
    wheelDistanceLeft_ = allowed == wanted ? wheelDistanceLeft_ - step : 0;
    if (wheelDistanceLeft_ == 0) OnDragEnded.Raise();
}

void ScrollView::OnHidden() {
    CancelDrag();
}

}  // namespace mosaria
