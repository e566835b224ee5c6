/*
 * Places children in rows, columns, grids and wrapped lines. An arrangement gathers the children
 * that take part, finds the room inside the padding, aligns the measured block in it and passes
 * the children to Put, which converts positions to anchored ones. Preferred sizes come from the
 * same measuring helpers with the padding added, so they agree with what is arranged. Nothing is
 * cached here: children and sizes are read afresh on each call.
 */
#include <algorithm>
#include <span>

#include "platform/ui/layout.h"

namespace mosaria {
namespace {

// Rows and columns are one algorithm along a different component of a vector.
constexpr int kAcross = 0;
constexpr int kDown = 1;

using Nodes = std::span<Node* const>;

std::vector<Node*> PlacedChildren(const Layout& layout) {
    std::vector<Node*> children;
    for (Node* child : layout.GetNode().Children())
        if (child->IsActive() && !child->Get<IgnoreLayout>()) children.push_back(child);
    return children;
}

Vec2 PaddingSize(const Layout& layout) {
    return {layout.padding.left + layout.padding.right, layout.padding.top + layout.padding.bottom};
}

Vec2 Room(const Layout& layout) {
    return layout.GetNode().Size() - PaddingSize(layout);
}

/// Positions in this file are measured right and down from the top-left corner inside the padding.
Vec2 Aligned(const Layout& layout, Vec2 size, Vec2 room) {
    // Alignment counts upwards and positions downwards, hence 1 - y. Centring 100 in a room of 300
    // gives an offset of 100; a size larger than the room gives a negative one, so it spills over
    // evenly.
    return (room - size) * Vec2(layout.alignment.x, 1 - layout.alignment.y);
}

void Put(const Layout& layout, Node& child, Vec2 topLeft, Vec2 size) {
    // Finds where the child's pivot lands. A centred pivot in a 100 by 40 child at the corner,
    // without padding, gives (50, 20), which is anchored at (50, -20) because anchored positions
    // run upwards.
    const Vec2 pivot =
        topLeft + Vec2(layout.padding.left, layout.padding.top) + size * Vec2(child.Pivot().x, 1 - child.Pivot().y);
    child.SetAnchors(anchor::kTopLeft).SetSizeDelta(size).SetAnchoredPosition({pivot.x, -pivot.y});
}

Vec2 LineSize(const Layout& layout, Nodes line, int axis) {
    Vec2 size(0);
    for (const Node* child : line) {
        size[axis] += child->Size()[axis];
        size[1 - axis] = std::max(size[1 - axis], child->Size()[1 - axis]);
    }
    // Only gaps between neighbours count: widths 50 and 30 with spacing 10 make 90. The check
    // keeps the unsigned size() - 1 from wrapping on an empty line.
    if (!line.empty()) size[axis] += layout.spacing[axis] * static_cast<float>(line.size() - 1);
    return size;
}

void PutLine(const Layout& layout, Nodes line, int axis, Vec2 topLeft, Vec2 room) {
    // Along the axis the line is aligned as a whole; across it, each child is aligned by itself.
    float along = Aligned(layout, LineSize(layout, line, axis), room)[axis];
    for (Node* child : line) {
        const Vec2 size = child->Size();
        Vec2 position = Aligned(layout, size, room);
        position[axis] = along;
        Put(layout, *child, topLeft + position, size);
        along += size[axis] + layout.spacing[axis];
    }
}

// The lines are views into the caller's list, which must outlive them.
std::vector<Nodes> BreakIntoLines(const Layout& layout, Nodes children) {
    std::vector<Nodes> lines;
    while (!children.empty()) {
        // Starting at one gives a child wider than the room a line of its own, and makes the loop
        // advance.
        std::size_t count = 1;
        while (count < children.size() && LineSize(layout, children.first(count + 1), kAcross).x <= Room(layout).x)
            ++count;
        lines.push_back(children.first(count));
        children = children.subspan(count);
    }
    return lines;
}

Vec2 BlockSize(const Layout& layout, const std::vector<Nodes>& lines) {
    // Starting one spacing below zero cancels the surplus gap added in the loop: heights 20 and 30
    // with spacing 5 give -5 + 25 + 35 = 55.
    Vec2 size(0, lines.empty() ? 0 : -layout.spacing.y);
    for (const Nodes line : lines) {
        const Vec2 lineSize = LineSize(layout, line, kAcross);
        size = {std::max(size.x, lineSize.x), size.y + lineSize.y + layout.spacing.y};
    }
    return size;
}

Vec2 GridSize(int cellCount, int columns, Vec2 cellSize, Vec2 spacing) {
    // Rounds the rows up: 7 cells in 3 columns take (7 + 2) / 3 = 3 rows. Unfilled columns still
    // count towards the width.
    const Vec2 cells(columns, (cellCount + columns - 1) / columns);
    // Without cells the height would be minus the spacing, so it is held at 0.
    return glm::max(cells * (cellSize + spacing) - spacing, 0.0f);
}

}  // namespace

Vec2 RowLayout::PreferredSize() {
    return LineSize(*this, PlacedChildren(*this), kAcross) + PaddingSize(*this);
}

void RowLayout::Arrange() {
    const std::vector<Node*> children = PlacedChildren(*this);
    const Vec2 room = Room(*this);
    for (Node* child : children) {
        // Adding one spacing lets each child pay for one gap: 320 wide with spacing 10 and three
        // children gives 330 / 3 - 10 = 100. Sizes must be set before PutLine reads them.
        if (shareWidth) child->SetWidth((room.x + spacing.x) / static_cast<float>(children.size()) - spacing.x);
        if (fillHeight) child->SetHeight(room.y);
    }
    PutLine(*this, children, kAcross, Vec2(0), room);
}

Vec2 ColumnLayout::PreferredSize() {
    return LineSize(*this, PlacedChildren(*this), kDown) + PaddingSize(*this);
}

void ColumnLayout::Arrange() {
    const std::vector<Node*> children = PlacedChildren(*this);
    const Vec2 room = Room(*this);
    if (fillWidth)
        for (Node* child : children) child->SetWidth(room.x);
    PutLine(*this, children, kDown, Vec2(0), room);
}

int GridLayout::ColumnCount() const {
    constexpr float kRoundingAllowance = 0.01f;
    if (columns > 0) return columns;
    // Cells of 100 with spacing 10 fit 330 / 110 = 3 times into 320. The allowance keeps a
    // rounding error from cutting that to 2, and a room too narrow for one cell still gets a
    // column.
    return std::max(1, static_cast<int>((Room(*this).x + spacing.x + kRoundingAllowance) / (cellSize.x + spacing.x)));
}

Vec2 GridLayout::CellSize() const {
    if (!scaleCells) return cellSize;
    // The column count comes from the unscaled cell. In a room of 350, those three columns become
    // 360 / 3 - 10 = 110 wide, and the height grows by the same 1.1.
    const float width = (Room(*this).x + spacing.x) / static_cast<float>(ColumnCount()) - spacing.x;
    return cellSize * (width / cellSize.x);
}

Vec2 GridLayout::PreferredSize() {
    const auto cellCount = static_cast<int>(PlacedChildren(*this).size());
    return GridSize(cellCount, ColumnCount(), CellSize(), spacing) + PaddingSize(*this);
}

void GridLayout::Arrange() {
    const std::vector<Node*> children = PlacedChildren(*this);
    const auto cellCount = static_cast<int>(children.size());
    const int across = ColumnCount();
    const Vec2 cell = CellSize();
    const Vec2 origin = Aligned(*this, GridSize(cellCount, across, cell, spacing), Room(*this));
    for (int i = 0; i < cellCount; ++i)
        Put(*this, *children[i], origin + Vec2(i % across, i / across) * (cell + spacing), cell);
}

Vec2 WrapLayout::PreferredSize() {
    const std::vector<Node*> children = PlacedChildren(*this);
    return BlockSize(*this, BreakIntoLines(*this, children)) + PaddingSize(*this);
}

void WrapLayout::Arrange() {
    const std::vector<Node*> children = PlacedChildren(*this);
    const std::vector<Nodes> lines = BreakIntoLines(*this, children);
    const Vec2 room = Room(*this);
    // Only the vertical offset is taken from the block; PutLine aligns each line horizontally on
    // its own.
    float top = Aligned(*this, BlockSize(*this, lines), room).y;
    for (const Nodes line : lines) {
        const float height = LineSize(*this, line, kAcross).y;
        // The line's height serves as the room, so lower children are aligned within their line
        // and not within the whole layout.
        PutLine(*this, line, kAcross, {0, top}, {room.x, height});
        top += height + spacing.y;
    }
}

}  // namespace mosaria
