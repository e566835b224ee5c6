#pragma once

#include <vector>

namespace mosaria {

class PuzzlePiece;

enum class SnapResult { None, Board, Neighbour };

/// Puts a dropped piece, with its cluster, into its cell if it may go there, or else joins it to the loose neighbours
/// that it lies against.
SnapResult SnapDroppedPiece(PuzzlePiece& piece);

/// The loose, upright pieces that lie where they belong next to `target` or to a member of its cluster.
std::vector<PuzzlePiece*> CheckSurrounding(PuzzlePiece& target);

/// The piece's cluster, and after a board snap also the placed pieces around it.
std::vector<PuzzlePiece*> PiecesToFlash(PuzzlePiece& snappedPiece, bool isBoardSnap);

}  // namespace mosaria
