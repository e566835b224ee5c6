#pragma once

#include "model/saved_game_data.h"
#include "puzzle_engine/generation/grid.h"

// Between the pieces on a board and their records in a save.

namespace mosaria {

class Puzzle;

/// Appends a record for every piece, in the order of the board's list.
void RecordPieces(const Puzzle& puzzle, SavedGameData& save);

/// Logs and removes the records that name no cell, repeat a cell or hold impossible values. A piece that is left
/// without a record starts in the tray.
void DropUnusableRecords(SavedGameData& save, Grid grid);

/// Gives freshly laid-out pieces the states, places and clusters of usable records. The tray restores its own order.
void ApplySavedGameData(Puzzle& puzzle, const SavedGameData& save);

}  // namespace mosaria
