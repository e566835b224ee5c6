/*
 * Moves and scales a picture card by touch and wheel. A press starts either a drag, which keeps
 * the card's offset from the finger, or a pinch, which records the distance, scale and middle of
 * two touches; OnDrag then follows the one that is held. Pinch and wheel both scale through
 * ScaleTo, which keeps the limits.
 */
#include "puzzle_engine/board/puzzle_image_displayer.h"

#include <algorithm>

#include "platform/device/screen.h"
#include "platform/device/touches.h"
#include "platform/ui/button.h"
#include "ui_framework/messaging/message_bus.h"

namespace mosaria {
namespace {

constexpr float kScalePerNotch = 0.1f;

}  // namespace

void PuzzleImageDisplayer::OnCreated() {
    defPosition_ = GetNode().AnchoredPosition();
    defScale_ = GetNode().Scale();
    closeButton->OnClicked.Subscribe(*this, &PuzzleImageDisplayer::OnButtonCloseClicked);
    Screen::Current().OnChanged.Subscribe(*this, [this] {
        if (IsShown()) KeepOnScreen();
    });
}

void PuzzleImageDisplayer::OnHidden() {
    // A gesture cut short by hiding must not go on when the card is shown again.
    dragOffset_.reset();
    pinch_.reset();
}

void PuzzleImageDisplayer::ResetPosition() {
    GetNode().SetAnchoredPosition(defPosition_).SetScale(defScale_);
}

void PuzzleImageDisplayer::OnButtonCloseClicked() {
    Hide();
    MessageBus::Publish(GameMessage::CloseBigPicByCloseBtn);
}

std::vector<Vec2> PuzzleImageDisplayer::TouchesOverPicture() const {
    std::vector<Vec2> positions;
    const Rect picture = Screen::Current().ToScreen(GetNode().WorldRect());
    for (const Touch& touch : Touches::Current().All())
        if (touch.IsDown() && picture.Contains(touch.position)) positions.push_back(touch.position);
    return positions;
}

void PuzzleImageDisplayer::OnPointerDown(const Pointer& pointer) {
    const std::vector<Vec2> touches = TouchesOverPicture();
    // Two touches at one point would give a distance of zero, by which FollowPinch divides.
    if (touches.size() == 2 && touches[0] != touches[1]) {
        pinch_ = Pinch{glm::distance(touches[0], touches[1]), GetNode().Scale().x, (touches[0] + touches[1]) / 2.0f};
        dragOffset_.reset();
    } else if (touches.size() == 1 && !pinch_) {
        dragOffset_ = GetNode().AnchoredPosition() - pointer.In(*GetNode().Parent());
    }
}

void PuzzleImageDisplayer::OnDrag(const Pointer& pointer) {
    if (pinch_) FollowPinch();
    if (dragOffset_) GetNode().SetAnchoredPosition(pointer.In(*GetNode().Parent()) + *dragOffset_);
    KeepOnScreen();
}

void PuzzleImageDisplayer::OnPointerUp(const Pointer&) {
    // Once a finger is lifted the pinch ends, and the remaining finger drags nothing until a new
    // press.
    if (TouchesOverPicture().size() < 2) pinch_.reset();
    dragOffset_.reset();
}

bool PuzzleImageDisplayer::OnWheel(Vec2, Vec2 notches) {
    ScaleTo(GetNode().Scale().x + notches.y * kScalePerNotch);
    return true;
}

void PuzzleImageDisplayer::FollowPinch() {
    const std::vector<Vec2> touches = TouchesOverPicture();
    if (touches.size() < 2) return;
    const float spread = glm::distance(touches[0], touches[1]) / pinch_->initialDistance;
    // With a scaleSpeed of 0.7, fingers that go from 200 to 300 pixels apart have a spread of 1.5
    // and give a factor of 1.35. It applies to the scale at the start of the pinch, so successive
    // drags do not compound.
    ScaleTo(pinch_->initialScale * Lerp(1, spread, Clamp01(scaleSpeed)));

    const Vec2 center = (touches[0] + touches[1]) / 2.0f;
    // The middle is stored anew each time, so the card moves only by what the fingers have moved
    // since the last drag.
    const Vec2 moved = center - std::exchange(pinch_->center, center);
    GetNode().SetWorldPosition(GetNode().WorldPosition() + moved / Screen::Current().PixelsPerWorldUnit());
}

void PuzzleImageDisplayer::ScaleTo(float scale) {
    GetNode().SetScale(std::clamp(scale, minScale, maxScale));
}

void PuzzleImageDisplayer::KeepOnScreen() {
    const Screen& screen = Screen::Current();
    Node& card = GetNode();
    const float halfHeight = card.Size().y / 2 * card.Parent()->WorldScale().y;
    // The card's position may reach the left, right and upper edges, but stays half its height,
    // not counting its own zoom, above the lower one.
    const Vec2 lowest = screen.ToWorld({0, 0}) + Vec2(0, halfHeight);
    card.SetWorldPosition(glm::clamp(card.WorldPosition(), lowest, screen.ToWorld(screen.Size())));
}

}  // namespace mosaria
