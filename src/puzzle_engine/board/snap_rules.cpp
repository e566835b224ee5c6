/*
 * Decides from offsets in cells whether a piece fits its own cell or a neighbour, and works out
 * how far a rectangle must move to lie inside another.
 */
#include "puzzle_engine/board/snap_rules.h"

#include <cmath>

#include "model/puzzle_constants.h"

namespace mosaria {
namespace {

namespace Limits = Settings::PuzzleSettings;

/// In cells, on each axis.
constexpr float kPieceSnapBoardTolerance = 0.35f;

}  // namespace

bool IsBoardSnap(Vec2 offset) {
    return std::abs(offset.x) <= kPieceSnapBoardTolerance && std::abs(offset.y) <= kPieceSnapBoardTolerance;
}

bool IsNeighbourSnap(Vec2 offset, Vec2i step) {
    if (std::abs(step.x) + std::abs(step.y) != 1) return false;
    const float distance = glm::length(offset);
    const float along = glm::dot(offset, Vec2(step));
    // Swapping the axes gives the direction at right angles: (1, 0) becomes (0, 1). This holds
    // only for straight steps, hence the test above. A piece on the wrong side has a negative
    // `along` and fails the last condition.
    const float across = std::abs(glm::dot(offset, Vec2(step.y, step.x)));
    return distance >= Limits::PieceSnapPieceMinDistance && distance <= Limits::PieceSnapPieceMaxDistance &&
           across <= Limits::PieceSnapMaxDirectionDeviation * along;
}

Vec2 ShiftInto(const Rect& area, const Rect& piece) {
    // An axis that already fits adds nothing. For an area from 0 to 10, a piece from 8 to 12 moves
    // by -2.
    return glm::max(area.Min() - piece.Min(), 0.0f) + glm::min(area.Max() - piece.Max(), 0.0f);
}

}  // namespace mosaria
