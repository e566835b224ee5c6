/*
 * Finds the shown puzzle in the current scene and reads where its pieces and cells are, without
 * changing anything. The stage and the screen are asked anew at each call, so a position holds
 * only until something moves or the view is zoomed. Standings gives a snapshot that can be
 * compared and printed.
 */
#include "hands/board_view.h"

#include <fmt/core.h>

#include "platform/device/screen.h"
#include "platform/scene/stage.h"
#include "puzzle_engine/board/puzzle.h"

namespace mosaria {

Puzzle* FindShownPuzzle() {
    for (Puzzle* puzzle : Stage::Current().Root().FindAllBelow<Puzzle>())
        if (puzzle->IsShown() && puzzle->IsActive()) return puzzle;
    return nullptr;
}

std::optional<Vec2> ShownAt(const PuzzlePiece& piece) {
    const Screen& screen = Screen::Current();
    const Vec2 centre = screen.ToScreen(piece.GetNode().WorldPosition());
    // Only the centre counts: a piece that is half in view with its centre past the edge gives
    // none.
    if (!piece.IsShown() || !Rect::FromCorners({0, 0}, screen.Size()).Contains(centre)) return {};
    return centre;
}

Vec2 CellOnScreen(const Puzzle& puzzle, Vec2i cell) {
    return Screen::Current().ToScreen(puzzle.GetPiecesPositionByIndexPos(cell.x, cell.y));
}

bool Fits(PuzzlePiece& piece) {
    return std::ranges::any_of(piece.GetClusterPieces(), [](const PuzzlePiece* member) {
        return member->IsCorner() || !member->GetPuzzle().GetNeighborsOnBoard(*member).empty();
    });
}

std::ostream& operator<<(std::ostream& out, const PieceStanding& piece) {
    return out << fmt::format("{}:{} state {} cluster {} tray {} at {},{}", piece.cell.x, piece.cell.y,
                              static_cast<int>(piece.state), piece.cluster, piece.trayIndex, piece.position.x,
                              piece.position.y);
}

std::vector<PieceStanding> Standings(const Puzzle& puzzle) {
    std::vector<PieceStanding> standings;
    // Goes by cell index, so that two snapshots can be compared element by element.
    for (int index = 0; index < puzzle.GetPiecesCount(); ++index) {
        const PuzzlePiece& piece = *puzzle.PieceAt(puzzle.GetGrid().CellAt(index));
        PieceStanding& standing = standings.emplace_back(piece.Cell(), piece.State(), puzzle.ClusterIdOf(piece));
        // The field that does not apply keeps its default, so a tray piece compares equal however
        // far the tray is scrolled.
        if (piece.State() == PuzzlePieceState::Tray)
            standing.trayIndex = piece.MovingNode().SiblingIndex();
        else
            standing.position = glm::round(puzzle.PositionOnBoard(piece));
    }
    return standings;
}

}  // namespace mosaria
