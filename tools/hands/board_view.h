#pragma once

#include <optional>
#include <ostream>
#include <vector>

#include "model/piece_enums.h"
#include "platform/core/maths.h"

// What a player can see of the puzzle in the scene. Positions are screen pixels from the bottom left.

namespace mosaria {

class Puzzle;
class PuzzlePiece;

/// The board that is shown and has a puzzle ready, or null.
Puzzle* FindShownPuzzle();

/// The piece's centre; none when it is hidden or off the screen.
std::optional<Vec2> ShownAt(const PuzzlePiece& piece);
Vec2 CellOnScreen(const Puzzle& puzzle, Vec2i cell);
/// It, or a piece joined to it, is on the border or next to a placed one: put down at its cell, it stays.
bool Fits(PuzzlePiece& piece);

/// Where a piece is, in terms that must survive leaving and resuming a puzzle.
struct PieceStanding {
    Vec2i cell{0};
    PuzzlePieceState state = PuzzlePieceState::Tray;
    int cluster = -1;
    /// For a tray piece.
    int trayIndex = -1;
    /// For the others, in whole board units.
    Vec2i position{0};

    bool operator==(const PieceStanding&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const PieceStanding& piece);
};

/// Row by row.
std::vector<PieceStanding> Standings(const Puzzle& puzzle);

}  // namespace mosaria
