#pragma once

#include <span>
#include <vector>

namespace mosaria {

class PuzzlePiece;

/// How many pieces one hint places when `piecesCount` are still unplaced.
int GetAutoSnapCount(int piecesCount);

/// Those that lie on the border or beside a placed piece, in the given order. They may be placed already.
std::vector<PuzzlePiece*> GetCanSnapPieces(std::span<PuzzlePiece* const> piecesList);

}  // namespace mosaria
