#include "puzzle_engine/tray/tray_tools.h"

#include <algorithm>

#include "puzzle_engine/board/puzzle.h"
#include "puzzle_engine/input/puzzle_piece_interaction.h"
#include "puzzle_engine/puzzle_hooks.h"
#include "puzzle_engine/tray/hint_rules.h"
#include "puzzle_engine/tray/puzzle_pieces_panel.h"

namespace mosaria {
namespace {

using enum PuzzlePieceState;

constexpr float kFlightSeconds = 0.1f;
constexpr float kPauseBetweenPieces = 0.1f;

/// Ends whatever a recent drop or a slide in the tray still does to the piece and its cluster.
void BringToRest(PuzzlePiece& piece) {
    for (PuzzlePiece* member : piece.GetClusterPieces()) {
        member->KillScaleTween();
        member->FinishGlide();
    }
    StopTweens(piece.MovingNode());
}

}  // namespace

bool TrayTools::IsFree(PuzzlePiece& piece) const {
    return std::ranges::none_of(piece.GetClusterPieces(), [this](PuzzlePiece* member) {
        return tray_.IsHeld(*member) || std::ranges::count(inFlight_, member) > 0;
    });
}

// The hint

Task<bool> TrayTools::AutoSnapToBoard() {
    const Puzzle& puzzle = *tray_.puzzle;
    if (!puzzle.IsActive() || !puzzle.HasFreeSnap()) co_return false;
    PuzzleHooks::Current().OnFirstPlayFinished.Raise();

    StopHint();
    const Life run = hint_.GetLife();
    const std::vector<PuzzlePiece*> candidates = GetCanSnapPieces(puzzle.PuzzlePieces());
    int left = GetAutoSnapCount(puzzle.GetPiecesCount() - puzzle.PlacedCount());
    bool hasPlaced = false;
    constexpr PuzzlePieceState kPasses[] = {Tray, Overlay};
    for (const PuzzlePieceState pass : kPasses) {
        for (PuzzlePiece* piece : candidates) {
            if (!run || left <= 0) co_return hasPlaced;
            if (piece->State() != pass || !IsFree(*piece)) continue;
            const int size = static_cast<int>(piece->GetClusterPieces().size());
            left -= size;
            const bool hasArrived = co_await SetPieceToBoard(piece);
            hasPlaced |= hasArrived;
            if (size == 1) co_await Seconds(kPauseBetweenPieces);
        }
    }
    co_return hasPlaced;
}

Task<bool> TrayTools::SetPieceToBoard(PuzzlePiece* piece) {
    const Life run = hint_.GetLife();
    TakeOff(*piece);
    co_await Seconds(kFlightSeconds);
    if (!run) co_return false;
    TouchDown();
    // Meanwhile the player may have joined a piece to it, and picked that up.
    if (IsFree(*piece)) tray_.puzzle->CheckPuzzlePiece(*piece);
    co_return piece->State() == Board;
}

void TrayTools::TakeOff(PuzzlePiece& piece) {
    Puzzle& puzzle = *tray_.puzzle;
    BringToRest(piece);
    const bool leavesGap = piece.MovingNode().Parent() == tray_.piecesParent;
    if (piece.Cluster()) piece.Cluster()->DestroyWrapper();
    inFlight_ = piece.GetClusterPieces();
    for (PuzzlePiece* member : inFlight_) {
        member->GetNode().SetParent(puzzle.GetNode());
        member->GetNode().SetActive(true).MoveToLast();
        member->SetState(Overlay);
        if (member->Direction() != PuzzlePieceDirection::Up)
            member->RotateTo(PuzzlePieceDirection::Up, true, PuzzlePieceEventOrigin::SaveFile);
        member->puzzlePieceInteraction->SetTouchEnabled(false);
        member->GlideTo(puzzle.CellPosition(member->Cell()), kFlightSeconds);
        TweenScale(member->GetNode(), 1.0f, kFlightSeconds);
    }
    if (leavesGap) tray_.CloseGap();
}

void TrayTools::TouchDown() {
    for (PuzzlePiece* member : std::exchange(inFlight_, {})) {
        if (member->State() == Board) continue;
        CompleteTweens(member->GetNode());
        member->puzzlePieceInteraction->SetTouchEnabled(true);
    }
}

void TrayTools::StopHint() {
    hint_.Reset();
    TouchDown();
}

// The broom

void TrayTools::ClearNoConnectPieces() {
    std::vector<PuzzlePiece*> loose = tray_.puzzle->GetNoConnectPiecesOnBorad();
    for (const PuzzlePieceCluster* cluster : tray_.puzzle->GetNoConnectClustersOnBoard())
        loose.push_back(cluster->PuzzlePieces().front());
    std::erase_if(loose, [this](PuzzlePiece* piece) { return !IsFree(*piece); });
    if (loose.empty()) return;

    for (PuzzlePiece* piece : loose) SendToTray(*piece);
    tray_.AnimateListReorder(&loose.back()->MovingNode());
}

void TrayTools::SendToTray(PuzzlePiece& piece) {
    BringToRest(piece);
    if (piece.Cluster()) piece.Cluster()->CreateClusterWrapper();
    for (PuzzlePiece* member : piece.GetClusterPieces()) {
        member->SetState(Tray);
        // "Edge pieces only" may have hidden it on the board.
        member->GetNode().SetActive(true);
    }
    const bool isSetAside = IsBackNotConerPiecesParent(piece);
    piece.MovingNode().SetParent(isSetAside ? *tray_.notConerPiecesParent : *tray_.piecesParent);
    if (!isSetAside) tray_.ReorderAfterInsert(tray_.EntryCount() - 1, tray_.EntryCount());
    piece.DoScaleTween(Vec2(1));
}

// Edge pieces only

bool TrayTools::IsBackNotConerPiecesParent(const PuzzlePiece& piece) const {
    return isSortCornerPieces_ && !piece.IsCorner() && !piece.Cluster();
}

void TrayTools::SortCornerPieces(bool isSortCornerPieces) {
    isSortCornerPieces_ = isSortCornerPieces;
    for (PuzzlePiece* piece : tray_.puzzle->PuzzlePieces()) {
        Node& node = piece->GetNode();
        if (node.Parent() == tray_.piecesParent && IsBackNotConerPiecesParent(*piece) && IsFree(*piece)) {
            piece->indexInPieceList = node.SiblingIndex();
            node.SetParent(*tray_.notConerPiecesParent);
        } else if (node.Parent() == tray_.notConerPiecesParent && !isSortCornerPieces) {
            node.SetParent(*tray_.piecesParent);
            node.SetSiblingIndex(piece->indexInPieceList);
        }
    }
    tray_.RebuildPiecesLayout(/*resetScrollPosition=*/true);
}

void TrayTools::CreateTrayClusters() {
    for (const auto& cluster : tray_.puzzle->Clusters())
        if (cluster->State() == Tray) tray_.AppendEntry(*cluster->PuzzlePieces().front());
}

}  // namespace mosaria
