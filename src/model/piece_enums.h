#pragma once

#include <cstdint>

namespace mosaria {

// The numbers of the first two are stored in saved games.

enum class PuzzlePieceState : std::int32_t {
    Tray = 0,
    Overlay = 1,  ///< Loose on the board area.
    Board = 2     ///< Fixed in its own cell.
};

/// Counts quarter turns.
enum class PuzzlePieceDirection : std::int32_t { Up = 0, Right = 1, Down = 2, Left = 3 };

/// Whatever counts, rewards or plays a sound reacts to Player only.
enum class PuzzlePieceEventOrigin : std::int32_t {
    SaveFile = 0,  ///< Restoring a save, or setting a puzzle up.
    Player = 1
};

}  // namespace mosaria
