#pragma once

#include "hands/board_view.h"
#include "platform/headless/headless_host.h"

namespace mosaria {

/// Plays the puzzle that is on screen with touches alone; it looks at the board but never changes it directly. A piece
/// is named by its cell. Every step waits for what it set moving, and throws std::runtime_error when it cannot be done.
///
///     Hands(host).Place(10).JoinTwoLoosePieces().Solve();
class Hands {
public:
    /// Waits for a puzzle to be ready and at rest on screen.
    explicit Hands(HeadlessHost& host);

    Puzzle& Board() const { return puzzle_; }

    /// Places the piece with its cluster, turning it upright first.
    Hands& PlacePiece(Vec2i cell);
    /// Places whatever fits and is nearest to hand, until `count` more pieces are placed or none is left.
    Hands& Place(int count);
    Hands& Solve();

    /// Puts the piece down `offset` cells away from its own cell.
    Hands& Drop(Vec2i cell, Vec2 offset);
    /// Puts the piece against a loose neighbour.
    Hands& Join(Vec2i cell, Vec2i looseNeighbour);
    /// Takes two neighbours out of the tray and joins them half a cell off their cells. Gives the left one's cell.
    Vec2i JoinTwoLoosePieces();
    Hands& ReturnToTray(Vec2i cell);
    Hands& TapPiece(Vec2i cell);
    /// Swipes until the piece is well inside the screen.
    Hands& ScrollTrayTo(Vec2i cell);
    /// Pinches about the middle of the board's area.
    Hands& Zoom(float factor);

    // The parts of a drag, for whoever wants to stop in the middle of one. Positions are screen pixels.

    /// Presses the piece and pulls it out of the tray if it is there.
    Hands& PickUp(Vec2i cell);
    /// Brings the centre of the held piece there.
    Hands& CarryTo(Vec2 position);
    Hands& LetGo();

private:
    PuzzlePiece& PieceAt(Vec2i cell) const;
    std::optional<Vec2> FindGrip(const PuzzlePiece& piece) const;
    Vec2 Reach(PuzzlePiece& piece);
    PuzzlePiece* NextToPlace() const;
    void BringIntoView(Vec2i cell);
    void MoveFinger(Vec2 to);
    float CellPixels() const;
    Rect BoardArea() const;

    HeadlessHost& host_;
    Puzzle& puzzle_;
    PuzzlePiece* held_ = nullptr;
    Vec2 finger_{0};
};

}  // namespace mosaria
