#pragma once

#include <vector>

#include "platform/core/task.h"

namespace mosaria {

class PuzzlePiece;

/// Brightens the pieces for a moment. Run it under an owner that ends before they are given another puzzle.
Routine FlashPieces(std::vector<PuzzlePiece*> pieces);

}  // namespace mosaria
