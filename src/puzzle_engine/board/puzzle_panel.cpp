/*
 * Fits the board view to the room on screen, reports its movements and plays the zoom at the end
 * of a puzzle. The board's events drive it: a new size refits the view, a ready puzzle hands it to
 * the player, and clearing ends the completed state.
 */
#include "puzzle_engine/board/puzzle_panel.h"

#include "puzzle_engine/board/puzzle.h"
#include "puzzle_engine/input/puzzle_panel_interaction.h"
#include "ui_framework/tween/transform_tweens.h"

namespace mosaria {
namespace {

constexpr float kMaxZoomOfWideBoard = 1.5f;
constexpr float kZoomOutSeconds = 0.5f;
constexpr float kSettleDelay = 0.8f;

}  // namespace

void PuzzlePanel::OnCreated() {
    puzzlePanelInteraction_ = GetNode().Get<PuzzlePanelInteraction>();
    scaleTween_ = GetNode().Get<ScaleTween>();
    puzzle->OnPuzzleSizeUpdated.Subscribe(*this, &PuzzlePanel::Fit);
    puzzle->OnPuzzleInitialized.Subscribe(*this, [this](bool) { BeginPlay(); });
    puzzle->OnPuzzleClearedValues.Subscribe(*this, [this] { isComplete_ = false; });
}

void PuzzlePanel::Fit() {
    StopEnding();
    Node& view = GetNode();
    const Vec2 area = puzzle->puzzleCenterPoint->Size();
    Vec2 size = puzzle->GetNode().Size() + puzzle->PuzzlePieceRectSize() * extraPadding;
    // A board of 1900 by 1900 with pieces of 100 and a padding of 1 needs 2000 by 2000. In an area
    // of 1000 by 1500 the width decides: the zoom is 0.5, and the height grows to 3000 so that the
    // view still fills the area.
    if (size.x / size.y > area.x / area.y) {
        minZoom_ = area.x / size.x;
        maxZoom_ = kMaxZoomOfWideBoard;
        size.y = area.y / minZoom_;
    } else {
        minZoom_ = area.y / size.y;
        size.x = view.Parent()->Size().x / minZoom_;
    }
    scaleTween_->to = Vec2(minZoom_);
    view.SetSize(size).SetAnchoredPosition(isComplete_ ? Vec2(0) : puzzle->puzzleCenterPoint->AnchoredPosition());
    // The scale has to be set before the world rectangle is recorded below.
    if (startZoomedOut) view.SetScale(minZoom_);
    originalWorldRect_ = WorldRect();
    puzzlePanelInteraction_->ResetPuzzleSize();
}

void PuzzlePanel::BeginPlay() {
    puzzlePanelInteraction_->SetEnabled(true);
    puzzlePanelInteraction_->SetState(true);
}

void PuzzlePanel::OnLateFrame(float) {
    const Rect rect = WorldRect();
    // Stores and compares in one step, so several changes within a frame raise one event.
    if (std::exchange(reportedWorldRect_, rect) != rect) OnWorldRectUpdated.Raise(rect);
}

void PuzzlePanel::PuzzleComplete() {
    isComplete_ = true;
    puzzlePanelInteraction_->SetEnabled(false);
    ResetPuzzlePanelToStart();
    // The delay outlasts the zoom-out of 0.5 seconds, so the tween starts from the scale at which
    // the view has settled.
    CallAfter(ending_, kSettleDelay, [this] {
        scaleTween_->from = GetNode().Scale();
        scaleTween_->PlayForward(true);
    });
}

void PuzzlePanel::ResetPuzzlePanelToStart() {
    TweenAnchoredPosition(GetNode(), {0, 0}, kZoomOutSeconds);
    TweenScale(GetNode(), minZoom_, kZoomOutSeconds);
}

void PuzzlePanel::StopEnding() {
    // Drops the delayed call as well as the running tweens; either would overwrite the scale that
    // Fit is about to set.
    ending_.Reset();
    StopTweens(GetNode());
    scaleTween_->StopTween(false);
}

bool PuzzlePanel::IsAllCornerPiecesOnBoard() const {
    return puzzle->IsAllCornerFinished();
}

void PuzzlePanel::ShowAllNonCornerPiecesOnBoard(bool isShow) {
    puzzle->ShowAllNonCornerPiecesOnBoard(isShow);
}

}  // namespace mosaria
