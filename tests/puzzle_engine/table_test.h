#pragma once

#include <gmock/gmock.h>

#include "hands/hands.h"
#include "hands/puzzle_table.h"
#include "platform/device/screen.h"
#include "puzzle_engine/board/puzzle_panel.h"
#include "puzzle_engine/puzzle_hooks.h"
#include "services/settings/settings_game_manager.h"
#include "support/test_app.h"

namespace mosaria {

/// A running application with the play area in it. It owns the subscriptions of a test.
class TableTest : public ::testing::Test, public Owner {
protected:
    using enum PuzzlePieceState;

    Hands Start(int pieceCount, std::optional<SavedGameData> save = {}) {
        table.Start(pieceCount, std::move(save));
        return Hands(app.Host());
    }

    PuzzlePiece& Piece(int column, int row) { return *puzzle.PieceAt({column, row}); }
    PuzzlePiece& Entry(int index) { return *tray.piecesParent->Child(index).FindBelow<PuzzlePiece>(); }

    /// Lays a piece loose on the board, `offset` cells from its own cell, without any touch or snap test.
    PuzzlePiece& Lay(Vec2i cell, Vec2 offset) {
        PuzzlePiece& piece = *puzzle.PieceAt(cell);
        piece.SetState(Overlay);
        piece.GetNode().SetParent(puzzle.GetNode());
        piece.GetNode().SetActive(true).SetScale(1);
        piece.GetNode().SetLocalPosition(puzzle.CellPosition(cell) + offset * puzzle.PuzzlePieceRectSize());
        return piece;
    }

    /// In cells from its own cell.
    Vec2 OffsetOf(const PuzzlePiece& piece) const {
        return (puzzle.PositionOnBoard(piece) - puzzle.CellPosition(piece.Cell())) / puzzle.PuzzlePieceRectSize();
    }

    /// How often `event` is raised from now on.
    template <class... Args>
    const int& Count(Event<Args...>& event) {
        int& count = counts_.emplace_back();
        event.Subscribe(*this, [&count](Args...) { ++count; });
        return count;
    }

private:
    std::deque<int> counts_;

protected:
    TestApp app;
    PuzzleTable table{app.Host()};
    Puzzle& puzzle = table.puzzle;
    PuzzlePiecesPanel& tray = table.tray;
};

}  // namespace mosaria
