#pragma once

#include "platform/core/maths.h"

namespace mosaria {

/// The cells of a puzzle. A cell is (column, row), with row 0 at the bottom; they are numbered row by row.
struct Grid {
    int columns = 0;
    int rows = 0;

    constexpr int Count() const { return columns * rows; }
    constexpr Vec2i Size() const { return {columns, rows}; }
    constexpr int IndexOf(Vec2i cell) const { return cell.y * columns + cell.x; }
    constexpr Vec2i CellAt(int index) const { return {index % columns, index / columns}; }

    constexpr bool Contains(Vec2i cell) const {
        return cell.x >= 0 && cell.x < columns && cell.y >= 0 && cell.y < rows;
    }
    constexpr bool IsBorder(Vec2i cell) const { return IsOuterColumn(cell) || IsOuterRow(cell); }
    /// One of the four true corners.
    constexpr bool IsCorner(Vec2i cell) const { return IsOuterColumn(cell) && IsOuterRow(cell); }

private:
    constexpr bool IsOuterColumn(Vec2i cell) const { return cell.x == 0 || cell.x == columns - 1; }
    constexpr bool IsOuterRow(Vec2i cell) const { return cell.y == 0 || cell.y == rows - 1; }
};

/// The step to the neighbour across each edge: top, right, bottom, left.
inline constexpr Vec2i kEdgeDirections[] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};

}  // namespace mosaria
