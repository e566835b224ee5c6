/*
 * Counts how many piece-count thresholds a puzzle has reached, and picks the pieces that can snap:
 * corners and those with a neighbour on the board.
 */
#include "puzzle_engine/tray/hint_rules.h"

#include <algorithm>

#include "model/puzzle_constants.h"
#include "puzzle_engine/board/puzzle.h"

namespace mosaria {

int GetAutoSnapCount(int piecesCount) {
    const auto& thresholds = Settings::PuzzleSettings::SnapPieceCountCondition;
    // A count equal to a threshold already passes it; the thresholds must be in ascending order.
    return static_cast<int>(std::ranges::upper_bound(thresholds, piecesCount) - thresholds.begin());
}

std::vector<PuzzlePiece*> GetCanSnapPieces(std::span<PuzzlePiece* const> piecesList) {
    std::vector<PuzzlePiece*> candidates;
    for (PuzzlePiece* piece : piecesList)
        if (piece->IsCorner() || !piece->GetPuzzle().GetNeighborsOnBoard(*piece).empty()) candidates.push_back(piece);
    return candidates;
}

}  // namespace mosaria
