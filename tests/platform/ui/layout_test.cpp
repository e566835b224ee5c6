/*
 * Checks where layouts put children, how sizes that depend on each other settle, how a canvas
 * adapts to its screen and how a tree's rows are numbered. Expected positions are worked out by
 * hand from child size, padding and spacing. Change counts show whether a further layout pass
 * still alters something.
 */
#include "platform/ui/layout.h"

#include "platform/core/changes.h"
#include "platform/ui/tree_counter.h"
#include "support/test_app.h"

namespace mosaria {
namespace {

/// The children's top-left corners, measured right and down from the parent's.
std::vector<Vec2> Corners(const Node& parent) {
    std::vector<Vec2> corners;
    for (const Node* child : parent.Children()) {
        // In these rectangles y grows upwards, so the distance down is the parent's top minus the
        // child's top.
        const Rect rect = child->RectIn(parent);
        if (child->IsActive())
            corners.emplace_back(rect.x - parent.LocalRect().x, parent.LocalRect().Top() - rect.Top());
    }
    return corners;
}

// Three children of 100 by 50 remain, with padding 5 and spacing 10 by 20. In the row, the second
// starts at 5 + 100 + 10 = 115 and the wanted width is 3 * 100 + 2 * 10 + 2 * 5 = 330. The grid
// uses its own cells of 100 by 100, so its second line starts at 5 + 100 + 20 = 125. The wrap
// layout fits two children into 290 units and centres each line: (290 - 210) / 2 + 5 = 45.
TEST(Layout, EachKindPlacesTheActiveChildren) {
    const struct {
        std::function<Layout&(Node&)> add;
        std::vector<Vec2> corners;
        Vec2 preferred;
    } cases[] = {
        {[](Node& node) -> Layout& { return node.Add<RowLayout>(); }, {{5, 5}, {115, 5}, {225, 5}}, {330, 60}},
        {[](Node& node) -> Layout& { return node.Add<ColumnLayout>(); }, {{5, 5}, {5, 75}, {5, 145}}, {110, 200}},
        {[](Node& node) -> Layout& { return node.Add<GridLayout>(); }, {{5, 5}, {115, 5}, {5, 125}}, {220, 230}},
        {[](Node& node) -> Layout& {
             auto& wrap = node.Add<WrapLayout>();
             wrap.alignment = anchor::kTop;
             return wrap;
         },
         {{45, 5}, {155, 5}, {100, 75}},
         {220, 130}},
    };
    TestApp app;
    for (const auto& [add, corners, preferred] : cases) {
        Node& parent = app.AddCanvas().AddChild("Parent").SetSize({300, 400});
        // The child that is switched off is the second, so a layout that kept its place would
        // leave a visible hole.
        for (int i = 0; i < 4; ++i) parent.AddChild("Child").SetSize({100, 50}).SetActive(i != 1);
        Layout& layout = add(parent);
        layout.padding = Insets::All(5);
        layout.spacing = {10, 20};
        app->Step();
        EXPECT_EQ(Corners(parent), corners) << layout.ClassName();
        EXPECT_EQ(layout.PreferredSize(), preferred) << layout.ClassName();
    }
}

TEST(Layout, NestedRulesSettleWithinOneFrameAndThenRest) {
    TestApp app;
    Node& column = app.AddCanvas().AddChild("Column").SetWidth(400);
    column.Add<ColumnLayout>().fillWidth = true;
    column.Add<FitContent>(FitContent::Axes::Height);
    column.AddChild("Picture").Add<FitAspect>(FitAspect::Mode::HeightFromWidth, 2);
    Node& grid = column.AddChild("Grid");
    grid.Add<GridLayout>();
    grid.Add<FitContent>(FitContent::Axes::Height);
    for (int i = 0; i < 9; ++i) grid.AddChild("Cell");

    app->Step();
    // The column gives the picture a width of 400, which at an aspect of 2 makes 200 of height.
    // Four cells of 100 fit side by side, so nine cells need three lines, 300. The column's own
    // height can be known only after both.
    EXPECT_EQ(column.Size().y, 200 + 300);
    const auto settled = ChangeCount();
    UpdateLayout(column);
    EXPECT_EQ(ChangeCount(), settled);
}

TEST(Canvas, CoversTheScreenAfterAResize) {
    TestApp app;
    const Node& canvas = app.AddCanvas();
    EXPECT_TRUE(IsNear(canvas.Size(), {1179, 2556}, 1));
    app->Resize({900, 1200});
    // The height stays 2556 and the width follows the screen's shape: 2556 * 900 / 1200 = 1917.
    EXPECT_TRUE(IsNear(canvas.Size(), {1917, 2556}, 0.01f));
    EXPECT_TRUE(IsNear(canvas.WorldRect().Max(), {3.75f, 5}));
}

TEST(TreeCounter, NumbersHeadsAndTheChildrenOfExpandedGroups) {
    using Place = TreeCounter::Place;
    TreeCounter tree;
    // Expanded, the rows are: head 0 with two children, head 1, head 2 with one child, numbered 0
    // to 5. Collapsing group 0 removes two rows, so the last child moves from 5 to 3 and row 4 no
    // longer exists.
    for (const int children : {2, 0, 1}) tree.AddGroup(children, true);
    EXPECT_EQ(tree.Locate(2), (Place{0, 1}));
    EXPECT_EQ(tree.Locate(3), (Place{1}));
    EXPECT_EQ(tree.Locate(5), (Place{2, 0}));
    tree.ToggleExpanded(0);
    EXPECT_EQ(tree.RowCount(), 4);
    EXPECT_EQ(tree.Locate(3), (Place{2, 0}));
    EXPECT_FALSE(tree.Locate(4));
}

}  // namespace
}  // namespace mosaria
