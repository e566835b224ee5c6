#pragma once

#include "platform/core/maths.h"

namespace mosaria {

inline constexpr Vec2i kSurroundingSteps[] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}};

/// Whether a piece that lies `offset` cells from its own cell is near enough to go into it.
bool IsBoardSnap(Vec2 offset);

/// Whether two pieces that lie `offset` cells apart, and whose cells are `step` apart, join.
bool IsNeighbourSnap(Vec2 offset, Vec2i step);

/// The shortest move that brings `piece` into `area`.
Vec2 ShiftInto(const Rect& area, const Rect& piece);

}  // namespace mosaria
