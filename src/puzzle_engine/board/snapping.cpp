/*
 * Decides what happens to a piece when it is dropped. Its own cell is tried first, and only if it
 * cannot go there are loose neighbours considered. Distances are measured in cells, so the
 * tolerances do not depend on the size of the pieces. CheckSurrounding serves both outcomes: after
 * a board snap the neighbours it finds are placed too, otherwise they are joined to the piece.
 */
#include "puzzle_engine/board/snapping.h"

#include <algorithm>

#include "puzzle_engine/board/puzzle.h"
#include "puzzle_engine/board/snap_rules.h"

namespace mosaria {
namespace {

/// In cells from the board's centre.
Vec2 PositionInCells(const PuzzlePiece& piece) {
    const Puzzle& puzzle = piece.GetPuzzle();
    return puzzle.PositionOnBoard(piece) / puzzle.PuzzlePieceRectSize();
}

bool AreJoined(const PuzzlePiece& a, const PuzzlePiece& b) {
    // Two single pieces both have a null cluster and would count as joined without the first test.
    return a.Cluster() && a.Cluster() == b.Cluster();
}

/// A piece that a finger or a wrapper holds is not lying anywhere yet.
bool LiesReadyToJoin(const PuzzlePiece& piece) {
    return piece.State() == PuzzlePieceState::Overlay && piece.Direction() == PuzzlePieceDirection::Up &&
           piece.GetNode().IsActive() && piece.GetNode().Parent() == &piece.GetPuzzle().GetNode();
}

bool IsOverOwnCell(const PuzzlePiece& piece) {
    const Puzzle& puzzle = piece.GetPuzzle();
    return IsBoardSnap(PositionInCells(piece) - puzzle.CellPosition(piece.Cell()) / puzzle.PuzzlePieceRectSize());
}

/// Unless snapping is free, the picture grows inwards from its border.
bool MayBePlaced(PuzzlePiece& piece) {
    const Puzzle& puzzle = piece.GetPuzzle();
    // One member that touches the border or a placed piece is enough for the whole cluster.
    return puzzle.FreeSnapEnabled || std::ranges::any_of(piece.GetClusterPieces(), [&](const PuzzlePiece* member) {
               return puzzle.PieceOnEdge(*member) || !puzzle.GetNeighborsOnBoard(*member).empty();
           });
}

void PlaceWithNeighbours(PuzzlePiece& piece) {
    // Read once, before anything is placed, so that all pieces of this drop get the same index.
    const int finalIndex = piece.GetPuzzle().PlacedDrawingIndex();
    piece.TrySnapClusterToBoard(finalIndex);
    // Two of the neighbours may belong to one cluster. Snapping the first then places the second
    // as well, so the state is looked at again for each.
    for (PuzzlePiece* neighbour : CheckSurrounding(piece))
        if (neighbour->State() != PuzzlePieceState::Board) neighbour->TrySnapClusterToBoard(finalIndex);
}

bool JoinNeighbours(PuzzlePiece& piece) {
    const std::vector<PuzzlePiece*> neighbours = CheckSurrounding(piece);
    if (neighbours.empty()) return false;
    piece.ConnectTo(neighbours);
    // The cluster exists here: the neighbours found are loose and not yet joined to the piece, so
    // ConnectTo has merged at least one.
    for (PuzzlePiece* member : piece.Cluster()->PuzzlePieces()) member->GetNode().MoveToLast();
    return true;
}

}  // namespace

SnapResult SnapDroppedPiece(PuzzlePiece& piece) {
    if (piece.State() == PuzzlePieceState::Board || piece.Direction() != PuzzlePieceDirection::Up)
        return SnapResult::None;
    // Only the dropped piece is measured against its cell; the rest of its cluster follows it.
    if (IsOverOwnCell(piece) && MayBePlaced(piece)) {
        PlaceWithNeighbours(piece);
        return SnapResult::Board;
    }
    return JoinNeighbours(piece) ? SnapResult::Neighbour : SnapResult::None;
}

// Looks out from each member of the cluster, so a piece that lies against two members is listed
// twice. Both users allow for that by skipping pieces that are already joined or placed.
std::vector<PuzzlePiece*> CheckSurrounding(PuzzlePiece& target) {
    std::vector<PuzzlePiece*> found;
    for (const PuzzlePiece* member : target.GetClusterPieces()) {
        for (const Vec2i step : kEdgeDirections) {
            PuzzlePiece* neighbour = target.GetPuzzle().PieceAt(member->Cell() + step);
            if (neighbour && !AreJoined(*member, *neighbour) && LiesReadyToJoin(*neighbour) &&
                IsNeighbourSnap(PositionInCells(*neighbour) - PositionInCells(*member), step))
                found.push_back(neighbour);
        }
    }
    return found;
}

std::vector<PuzzlePiece*> PiecesToFlash(PuzzlePiece& snappedPiece, bool isBoardSnap) {
    std::vector<PuzzlePiece*> pieces = snappedPiece.GetClusterPieces();
    if (!isBoardSnap) return pieces;
    // Takes in the diagonal cells too, unlike joining. Around a corner piece of a 3 by 3 grid only
    // three of the eight cells exist, hence the null test.
    for (const Vec2i step : kSurroundingSteps) {
        PuzzlePiece* neighbour = snappedPiece.GetPuzzle().PieceAt(snappedPiece.Cell() + step);
        if (neighbour && neighbour->State() == PuzzlePieceState::Board) pieces.push_back(neighbour);
    }
    return pieces;
}

}  // namespace mosaria
