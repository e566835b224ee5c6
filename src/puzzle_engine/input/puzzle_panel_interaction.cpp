/*
 * Turns drags, pinches and wheel notches into a new position and scale for its own node. BeginPan
 * or BeginPinch opens a gesture, later events act only while its flag is set, and a pinch or a
 * wheel turn ends a pan. Both kinds of zoom go through ZoomAbout, which, like Pan, leaves the
 * final position to MoveWithinLimits. The limits rest on what ResetPuzzleSize last stored, so it
 * has to run after each fitting and before the first gesture.
 */
#include "puzzle_engine/input/puzzle_panel_interaction.h"

#include <algorithm>
#include <cmath>

#include "platform/device/screen.h"
#include "puzzle_engine/board/puzzle_piece.h"
#include "puzzle_engine/input/cluster_wrapper_area.h"

namespace mosaria {
namespace {

constexpr float kZoomPerNotch = 1.15f;

}  // namespace

void PuzzlePanelInteraction::OnStart() {
    InputGestureService* gestures = InputGestureService::Instance();
    if (!gestures) return;
    gestures->OnPointerDown.Subscribe(*this, &PuzzlePanelInteraction::BeginPan);
    gestures->OnPointerMove.Subscribe(*this, &PuzzlePanelInteraction::Pan);
    gestures->OnPointerUp.Subscribe(*this, [this](const PointerFrame&) { isDragging_ = false; });
    gestures->OnPinchStart.Subscribe(*this, &PuzzlePanelInteraction::BeginPinch);
    gestures->OnPinch.Subscribe(*this, [this](const PinchData& pinch) {
        if (isPinching_ && IsAllowed()) ZoomAbout(pinch.center, pinch.scaleDelta);
    });
    gestures->OnPinchEnd.Subscribe(*this, [this] { isPinching_ = false; });
}

void PuzzlePanelInteraction::SetState(bool state) {
    if (IsEnabled()) state_ = state;
}

void PuzzlePanelInteraction::ResetPuzzleSize() {
    const Node& view = GetNode();
    originalSize_ = view.Size() * view.Scale();
    originalPosition_ = view.AnchoredPosition();
    fittedScale_ = view.Scale().x;
}

void PuzzlePanelInteraction::BeginPan(const PointerFrame& frame) {
    if (!IsAllowed() || isPinching_) return;
    if (FindUnderFinger<PuzzlePiece>(frame.topUI) || FindUnderFinger<ClusterWrapperArea>(frame.topUI)) return;
    isDragging_ = true;
    dragOffset_ = GetNode().AnchoredPosition() - InParent(frame.pos);
}

void PuzzlePanelInteraction::Pan(const PointerFrame& frame) {
    if (!IsAllowed() || isPinching_ || !isDragging_) return;
    if (!IsOverBoard(frame.topUI) || FindUnderFinger<PuzzlePiece>(frame.topUI)) return;
    MoveWithinLimits(InParent(frame.pos) + dragOffset_);
}

void PuzzlePanelInteraction::BeginPinch(const PinchData& pinch) {
    if (!IsAllowed() || !IsOverBoard(pinch.topUI_1) || !IsOverBoard(pinch.topUI_2)) return;
    isDragging_ = false;
    isPinching_ = true;
}

bool PuzzlePanelInteraction::OnWheel(Vec2 screenPoint, Vec2 notches) {
    if (!IsAllowed()) return false;
    // The zoom moves the view, so the offset stored by BeginPan would no longer fit.
    isDragging_ = false;
    ZoomAbout(screenPoint, std::pow(kZoomPerNotch, notches.y));
    return true;
}

void PuzzlePanelInteraction::ZoomAbout(Vec2 screenPoint, float factor) {
    Node& view = GetNode();
    const float before = view.Scale().x;
    const float after = std::clamp(before * factor, fittedScale_, kMaxZoom * fittedScale_);
    const Vec2 fixed = InParent(screenPoint);
    view.SetScale(after);
    // Keeps `fixed` still on the screen: with it at x 100, the view at 40 and the scale doubling,
    // the view goes to 100 + (40 - 100) * 2 = -20. The ratio uses the clamped scale, so at a zoom
    // limit nothing shifts.
    MoveWithinLimits(fixed + (view.AnchoredPosition() - fixed) * (after / before));
}

void PuzzlePanelInteraction::MoveWithinLimits(Vec2 position) {
    Node& view = GetNode();
    // Half of what the view has gained on its fitted size: grown from 1000 to 1500, it may shift
    // by 250 either way. At the fitted size this is 0, which pins it to its original position.
    const Vec2 slack = glm::max((view.Size() * view.Scale() - originalSize_) / 2.0f, 0.0f);
    view.SetAnchoredPosition(glm::clamp(position, originalPosition_ - slack, originalPosition_ + slack));
}

Vec2 PuzzlePanelInteraction::InParent(Vec2 screenPoint) const {
    return GetNode().Parent()->ToLocal(Screen::Current().ToWorld(screenPoint));
}

}  // namespace mosaria
