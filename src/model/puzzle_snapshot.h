#pragma once

#include "model/picture_item_view_data.h"
#include "model/saved_game_data.h"

namespace mosaria {

/// What the board tells SaveGameService about the puzzle on it.
struct PuzzleSnapshot {
    /// The board fills the two ids, saveTime, pictureURL, autoSnapCount and the pieces, in the order of its piece
    /// list. The position of a piece that a finger carries is given on the board, not in its carrier.
    SavedGameData game;
    /// Rows times columns.
    int totalCount = 0;
    /// Null for a built-in puzzle, which has none.
    PictureItemPtr picture;
};

}  // namespace mosaria
