#include "puzzle_engine/tray/tray_drag.h"

#include <algorithm>
#include <cmath>

#include "model/game_type.h"
#include "platform/ui/scroll_view.h"
#include "puzzle_engine/board/puzzle.h"
#include "puzzle_engine/board/puzzle_panel.h"
#include "puzzle_engine/input/puzzle_piece_interaction.h"
#include "puzzle_engine/puzzle_hooks.h"
#include "puzzle_engine/tray/puzzle_pieces_panel.h"

namespace mosaria {
namespace {

/// In world units: about two millimetres on a phone.
constexpr float kGestureDistance = 0.1f;
/// Rise over run. Low enough for a straight line from one end of the tray to the board's far corner.
constexpr float kFlattestPull = 0.45f;

bool HasTray() {
    return GameState::CurrentGameType() != GameType::PieceHunter;
}

/// The scale of what is moved at which the piece, on the board, is as large as its cell.
float FullScale(const PuzzlePiece& piece) {
    return piece.Cluster() ? piece.Cluster()->GetInPuzzleScale() : 1;
}

void ReportDrag(const PuzzlePiece& piece) {
    const Puzzle& puzzle = piece.GetPuzzle();
    const PuzzleHooks& hooks = PuzzleHooks::Current();
    const auto& event =
        piece.State() == PuzzlePieceState::Tray ? hooks.OnPieceDragFromBottom : hooks.OnPieceDragFromBoard;
    event.Raise({puzzle.GetPuzzleData()->puzzleId, puzzle.GetPiecesCount(), piece.AnalyticsIndex()});
}

}  // namespace

TrayGesture ClassifyTrayGesture(Vec2 movement) {
    if (glm::length(movement) < kGestureDistance) return TrayGesture::Undecided;
    return movement.y > kFlattestPull * std::abs(movement.x) ? TrayGesture::Pull : TrayGesture::Scroll;
}

void TrayDrag::Watch(PuzzlePiece& piece) {
    piece.puzzlePieceInteraction->OnPiecePointerDown.Subscribe(*this, &TrayDrag::OnPiecePointerDown);
    piece.puzzlePieceInteraction->OnPieceDrag.Subscribe(*this, &TrayDrag::OnPieceDrag);
    piece.puzzlePieceInteraction->OnPiecePointerUp.Subscribe(*this, &TrayDrag::OnPiecePointerUp);
}

void TrayDrag::OnPuzzlePanelScaleUpdated() {
    for (const auto& [piece, held] : movingPieces_) piece->MovingNode().SetScale(CarriedScale(*piece));
}

Vec2 TrayDrag::CarriedScale(const PuzzlePiece& piece) const {
    return tray_.puzzlePanel->GetNode().Scale() * FullScale(piece);
}

void TrayDrag::OnPiecePointerDown(const PointerFrame& frame, PuzzlePiece& piece) {
    if (!movingPieces_.try_emplace(&piece, MovingPieceData{.gestureStart = frame.WorldPoint()}).second) return;
    ReportDrag(piece);
    if (piece.State() == PuzzlePieceState::Overlay) PickUpFromBoard(frame, piece);
}

void TrayDrag::PickUpFromBoard(const PointerFrame& frame, PuzzlePiece& piece) {
    if (piece.Cluster())
        piece.Cluster()->CreateClusterWrapper();
    else
        piece.StopGlide();
    piece.puzzlePieceInteraction->SetPosOffest(frame.pos);
    piece.MovingNode().SetParent(*tray_.movingPiecesParent);
    piece.SetCarried(true);

    // Caught again while still growing after its last drop, which must now not be carried out.
    const std::vector<PuzzlePiece*> members = piece.GetClusterPieces();
    if (std::ranges::none_of(members, &PuzzlePiece::IsScaleTweening)) return;
    for (PuzzlePiece* member : members) member->KillScaleTween();
    piece.DoScaleTween(CarriedScale(piece));
}

void TrayDrag::OnPieceDrag(const PointerFrame& frame, PuzzlePiece& piece) {
    const auto found = movingPieces_.find(&piece);
    if (piece.State() != PuzzlePieceState::Tray || found == movingPieces_.end()) return;
    MovingPieceData& held = found->second;
    const Vec2 finger = frame.WorldPoint();
    if (held.isLockDragDown) {
        const TrayGesture gesture = ClassifyTrayGesture(finger - held.gestureStart);
        // A swipe may still turn upwards.
        if (gesture == TrayGesture::Scroll) held.gestureStart = finger;
        if (gesture != TrayGesture::Pull) return;
        held.isLockDragDown = false;
        piece.StopGlide();
        if (!piece.IsScaleTweening()) StopTweens(piece.MovingNode());
    }
    piece.puzzlePieceInteraction->MoveInPieceList(finger.y);
    if (IsClearOfTray(piece.MovingNode()) || !HasTray()) PullOut(frame, piece);
}

bool TrayDrag::IsClearOfTray(const Node& entry) const {
    return entry.WorldRect().Bottom() > tray_.TopEdge();
}

void TrayDrag::PullOut(const PointerFrame& frame, PuzzlePiece& piece) {
    Node& entry = piece.MovingNode();
    const int index = entry.SiblingIndex();
    piece.SetGroupState(PuzzlePieceState::Overlay);
    entry.SetParent(*tray_.movingPiecesParent);
    entry.SetActive(true);
    piece.DoScaleTween(CarriedScale(piece));
    piece.SetCarried(true);
    piece.puzzlePieceInteraction->SetPosOffsetEnable(true);
    piece.puzzlePieceInteraction->SetToOverlayState(frame);

    tray_.ReorderAfterRemove(index, tray_.EntryCount() + 1);
    tray_.AnimateListReorder(nullptr);
    tray_.SmoothClampScroll(PuzzlePiecesPanel::kAnimTime);
    tray_.scorllRect->CancelDrag();
}

void TrayDrag::OnPiecePointerUp(const PointerFrame&, PuzzlePiece& piece) {
    if (movingPieces_.erase(&piece) == 0) return;
    // Nothing is left to do for a piece that a hint has placed meanwhile.
    if (piece.State() == PuzzlePieceState::Tray) SlideBackToRow(piece);
    if (piece.State() == PuzzlePieceState::Overlay) OnPieceDrop(piece);
}

void TrayDrag::SlideBackToRow(PuzzlePiece& piece) {
    Node& entry = piece.MovingNode();
    // Measured from its slot, which a tool may move to the other row meanwhile.
    const auto setRise = [&entry, &tray = tray_](float rise) {
        if (entry.Parent() == tray.piecesParent)
            entry.SetAnchoredPosition({entry.AnchoredPosition().x, tray.SlotOf(entry).y + rise});
    };
    TweenValue(entry, entry.AnchoredPosition().y - tray_.SlotOf(entry).y, 0.0f, PuzzlePiecesPanel::kAnimTime, setRise);
}

void TrayDrag::OnPieceDrop(PuzzlePiece& piece) {
    piece.SetCarried(false);
    if (HasTray() && piece.MovingNode().WorldPosition().y <= tray_.TopEdge())
        DropInTray(piece);
    else
        DropOnBoard(piece);
}

int TrayDrag::InsertionIndex(const PuzzlePiece& piece) const {
    const Node& content = *tray_.piecesParent;
    if (tray_.Slots().isDoubleRow) {
        const Vec2 position = content.ToLocal(piece.MovingNode().WorldPosition()) - content.LocalRect().Min();
        return tray_.Slots().NearestTo(position, tray_.EntryCount() + 1);
    }
    const float x = piece.GetNode().WorldPosition().x;
    const auto next =
        std::ranges::find_if(content.Children(), [&](Node* entry) { return entry->WorldPosition().x > x; });
    return static_cast<int>(next - content.Children().begin());
}

void TrayDrag::DropInTray(PuzzlePiece& piece) {
    Node& entry = piece.MovingNode();
    const int index = InsertionIndex(piece);
    entry.SetParent(*tray_.piecesParent);
    entry.SetSiblingIndex(index);
    piece.SetGroupState(PuzzlePieceState::Tray);
    tray_.ReorderAfterInsert(index, tray_.EntryCount());
    piece.DoScaleTween(Vec2(1));
    tray_.AnimateListReorder(&entry);
    PuzzleHooks::Current().OnPuzzleInTray.Raise();
}

void TrayDrag::DropOnBoard(PuzzlePiece& piece) {
    piece.MovingNode().SetParent(tray_.puzzle->GetNode());
    if (piece.IsScaleTweening())
        piece.DoScaleTween(Vec2(FullScale(piece)), [this, &piece] { SetPieceDropInPuzzle(piece); });
    else
        SetPieceDropInPuzzle(piece);
}

void TrayDrag::SetPieceDropInPuzzle(PuzzlePiece& piece) {
    // A tool may have taken it while it was growing.
    if (piece.State() != PuzzlePieceState::Overlay) return;
    piece.MovingNode().SetScale(FullScale(piece));
    if (piece.Cluster()) piece.Cluster()->DestroyWrapper();
    if (!tray_.puzzle->CheckPuzzlePiece(piece)) piece.CheckAndMoveToBounds();
}

}  // namespace mosaria
