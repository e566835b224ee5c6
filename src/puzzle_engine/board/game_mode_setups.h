#pragma once

#include <vector>

#include "puzzle_engine/generation/grid.h"

namespace mosaria {

class Puzzle;
class Random;

/// Prepares the freshly laid-out pieces for the current game type; a normal game needs nothing.
///  - FinalTouch: all but the missing pieces are placed, and those wait in the tray.
///  - PieceHunter: the same, but the missing pieces lie loose on filled cells, of which there is at least one.
///  - BlockFit: the pieces wait in the tray, joined into blocks.
void SetUpGameMode(Puzzle& puzzle);

/// Divides the grid at random into connected blocks of two to eight cells. A cell that is left over is added to a block
/// that it touches; one that touches none is in no block.
std::vector<std::vector<Vec2i>> BuildBlockFitBlocks(Grid grid, Random& random);

}  // namespace mosaria
