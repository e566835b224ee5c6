/*
 * Drags, flings and taps on scroll views and virtual lists of a known screen size, and checks how
 * far the content moved, which of two nested views took the drag and which rows exist. A drag
 * loses its first 20 units before scrolling starts, so most expected distances are the finger's
 * way minus 20. Where motion has to end, change counts must stay the same while time goes on. The
 * list tests build on the scroll view of the first fixture.
 */
#include "platform/core/changes.h"
#include "platform/device/touches.h"
#include "platform/ui/button.h"
#include "platform/ui/virtual_list.h"
#include "support/test_app.h"

namespace mosaria {
namespace {

/// At this size one pixel is one canvas unit.
constexpr Vec2i kScreen{1179, 2556};
constexpr Vec2 kMiddle{590, 1278};

ScrollView& AddScrollView(Node& parent, Axis axis) {
    Node& view = parent.AddChild("View").Fill();
    // The view has to be filled into its parent before its size is read here. The content starts
    // out as large as the view and is then made 20,000 long on the scrolling axis alone.
    Node& content = view.AddChild("Content").Place(anchor::kTopLeft, Vec2(0), view.Size());
    axis == Axis::Vertical ? content.SetHeight(20'000) : content.SetWidth(20'000);
    return view.Add<ScrollView>(content, axis);
}

struct Scrolling : testing::Test {
    TestApp app{{.screenSize = kScreen}};
    ScrollView& scroll = AddScrollView(app.AddCanvas(), Axis::Vertical);
};

TEST_F(Scrolling, ADragOnAButtonScrollsAndACatchOfAFlingDoesNotClick) {
    int clicks = 0;
    scroll.Content().AddChild("Button").Fill().Add<Button>().OnClicked.Subscribe(scroll, [&] { ++clicks; });
    app->Drag(kMiddle, kMiddle + Vec2(0, 500), 0.3);
    app->Wait(1);
    EXPECT_NEAR(scroll.Scrolled(), 480, 1) << "all but the slop, and no coasting after a rest";

    // The finger's part of the fling brings the view from 480 to 960. Being beyond 1800 therefore
    // proves that it coasted on after the release.
    app->Fling(kMiddle, kMiddle + Vec2(0, 500), 0.1);
    app->Wait(0.3);
    app->Tap(kMiddle);
    const float caughtAt = scroll.Scrolled();
    EXPECT_GT(caughtAt, 1800);
    app->Wait(1);
    EXPECT_EQ(scroll.Scrolled(), caughtAt);
    EXPECT_EQ(clicks, 0);
    // The view is at rest now, so the same tap that only caught it before counts as a click.
    app->Tap(kMiddle);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Scrolling, TheEndsStretchSpringBackAndComeToRest) {
    app->Press(kMiddle);
    app->Slide(kMiddle, kMiddle - Vec2(0, 800), 0.2);
    EXPECT_GT(scroll.NormalizedPosition(), 1);
    // Past the start the content follows the finger only in part: 780 units of pull give about 370
    // of stretch.
    EXPECT_NEAR(scroll.Scrolled(), -370, 30);
    app->Release(kMiddle - Vec2(0, 800));
    app->Wait(1.5);
    EXPECT_NEAR(scroll.Scrolled(), 0, 0.1);

    // Position 1 is the start and 0 the end. The range is 20,000 - 2556 = 17,444, so 0.05 leaves
    // about 872 units. The finger covers 580 of them and the fling has to carry the view over the
    // end.
    scroll.SetNormalizedPosition(0.05f);
    app->Fling(kMiddle, kMiddle + Vec2(0, 600), 0.05);
    app->Wait(2);
    EXPECT_NEAR(scroll.Scrolled(), scroll.ScrollRange(), 0.1);
    const auto atRest = ChangeCount();
    app->Wait(0.5);
    EXPECT_EQ(ChangeCount(), atRest);
}

TEST_F(Scrolling, AListFollowsADragFromARowToItsEndWhateverHappensToTheRow) {
    const ScrollView& row = AddScrollView(scroll.Content(), Axis::Horizontal);
    constexpr Vec2 kUp{0, 300};
    constexpr Vec2 kLeft{-300, 0};
    app->Press(kMiddle, 1);
    app->Slide(kMiddle, kMiddle + kUp, 0.1, 1);
    app->Press(kMiddle, 2);
    app->Slide(kMiddle, kMiddle + kLeft, 0.1, 2);
    // The first finger's drag goes on, so the 20 units are not taken again: 280 + 300 = 580.
    app->Slide(kMiddle + kUp, kMiddle + 2.0f * kUp, 0.1, 1);
    EXPECT_NEAR(row.Scrolled(), 280, 1);
    EXPECT_NEAR(scroll.Scrolled(), 580, 1) << "a second finger on the row takes nothing from the first";
    app->Release(kMiddle + kLeft, 2);
    EXPECT_TRUE(scroll.IsDragging());

    // The first finger went down on this row. The list must still learn of its release after the
    // row is gone, or it would stay in its dragging state. `row` may not be used from here on.
    row.GetNode().Destroy();
    app->Release(kMiddle + 2.0f * kUp, 1);
    EXPECT_FALSE(scroll.IsDragging());
}

TEST_F(Scrolling, ARowInsideAListTakesOnlySidewaysDragsAndTurns) {
    const ScrollView& row = AddScrollView(scroll.Content(), Axis::Horizontal);
    // The larger part of the movement decides: this drag is mostly vertical and goes to the list,
    // the next is mostly sideways and goes to the row.
    app->Drag(kMiddle, kMiddle + Vec2(-100, 300), 0.2);
    EXPECT_EQ(row.Scrolled(), 0);
    const float listAt = scroll.Scrolled();
    EXPECT_GT(listAt, 250);

    app->Drag(kMiddle, kMiddle + Vec2(-300, 100), 0.2);
    EXPECT_GT(row.Scrolled(), 250);
    EXPECT_EQ(scroll.Scrolled(), listAt);

    // The pointer is over the row, but a vertical turn of the wheel is passed on to the list.
    Touches::Current().TurnWheel({kMiddle, {0, -1}});
    app->Wait(1);
    EXPECT_NEAR(scroll.Scrolled(), listAt + 260, 1);
}

struct List : Scrolling {
    List() {
        list.AddTemplate(
            "Short", [](Node& row) { row.SetHeight(100); }, 10);
        list.AddTemplate(
            "Tall", [](Node& row) { row.SetHeight(700); }, 10);
        list.Initialize(
            10'000, [this](VirtualList& rows, int index) { return &rows.NewRow(IsTall(index) ? "Tall" : "Short"); });
    }

    // From firstTall on, two rows out of three are tall. Row 1 stays short for any firstTall,
    // because 1 % 3 is 1, and the refresh test relies on that.
    bool IsTall(int index) const { return index >= firstTall && index % 3 != 1; }

    void ExpectViewCoveredWithoutGaps() const {
        const auto& rows = list.ShownRows();
        ASSERT_FALSE(rows.empty());
        // Corners are measured upwards from the top of the view, so lower rows have negative
        // values. The first row has to begin at or above the top, and the last has to reach the
        // bottom at -2556, with one unit to spare.
        EXPECT_GE(list.CornerInViewport(*rows.front()).y, 0);
        EXPECT_LE(list.CornerInViewport(*rows.back()).y - rows.back()->SizeWithGap(), -kScreen.y + 1);
        for (std::size_t i = 1; i < rows.size(); ++i) {
            EXPECT_EQ(rows[i]->Index(), rows[i - 1]->Index() + 1);
            EXPECT_NEAR(rows[i - 1]->GetNode().AnchoredPosition().y - rows[i]->GetNode().AnchoredPosition().y,
                        IsTall(rows[i - 1]->Index()) ? 710 : 110, 0.6);
        }
    }

    // Forty short rows take 40 * 110 = 4400 units, more than the view, so a list at its start
    // shows no tall row.
    int firstTall = 40;
    VirtualList& list = scroll.GetNode().Add<VirtualList>();
};

TEST_F(List, OnlyTheRowsInViewExistAndNoneJumpsAmongUnmeasuredOnes) {
    list.MoveToRow(500, 30);
    EXPECT_NEAR(list.CornerInViewport(*list.ShownRow(500)).y, -30, 0.2);
    app->Drag({500, 300}, {500, 200}, 0.1);
    for (int i = 0; i < 10; ++i) {
        // The row at the top moves down by 1500 - 20 = 1480, less than the view's 2556, so it is
        // still shown afterwards and the pointer stays good. Rows that appear above it are
        // measured for the first time, which must not shift it.
        const ListRow* watched = list.ShownRows().front();
        const float before = list.CornerInViewport(*watched).y;
        app->Drag({500, 2000}, {500, 500}, 0.3);
        EXPECT_NEAR(list.CornerInViewport(*watched).y, before - 1480, 3);
        ExpectViewCoveredWithoutGaps();
    }
    EXPECT_LT(scroll.Content().ChildCount(), 40);
}

TEST_F(List, ARefreshKeepsRowsWhoseKindStaysAndAShorterListStaysInRange) {
    const ListRow* second = list.ShownRow(1);
    firstTall = 0;
    list.Refresh();
    EXPECT_EQ(list.ShownRow(1), second);
    ExpectViewCoveredWithoutGaps();

    list.MoveToRow(9'999);
    EXPECT_EQ(list.ShownRows().back()->Index(), 9'999);
    ExpectViewCoveredWithoutGaps();

    // The list stands at its far end when it shrinks. Three rows of at most 710 units fit into the
    // view, so the only valid position is the start.
    list.SetCount(3);
    list.Refresh();
    app->Step();
    EXPECT_EQ(list.ShownRows().size(), 3);
    EXPECT_NEAR(scroll.Scrolled(), 0, 0.2);
    list.SetCount(0);
    app->Step();
    EXPECT_TRUE(list.ShownRows().empty());
}

TEST(Pages, EveryDragEndsOnAWholePage) {
    TestApp app({.screenSize = kScreen});
    ScrollView& scroll = AddScrollView(app.AddCanvas(), Axis::Horizontal);
    auto& pages = scroll.GetNode().Add<VirtualList>();
    pages.snapsToRows = pages.rowsFillView = true;
    pages.AddTemplate("Page", [](Node&) {});
    pages.Initialize(400, [](VirtualList& list, int) { return &list.NewRow("Page"); });
    pages.MoveToRow(200);
    std::vector<int> nearest;
    // Subscribing after MoveToRow keeps the jump to page 200 out of the record.
    pages.OnNearestRowChanged.Subscribe(pages, [&](int index) { nearest.push_back(index); });

    // After the first 20 units this drag moves 280 of a page's 1179, less than half. The second
    // moves 780, more than half.
    app->Drag({1000, 500}, {700, 500}, 0.2);
    app->Wait(1);
    app->Drag({1000, 500}, {200, 500}, 0.2);
    app->Wait(1);
    pages.SnapToRow(202);
    app->Wait(1);
    EXPECT_EQ(nearest, (std::vector{201, 202}));
    // An exact zero is expected: a page that rests slightly off its place fails.
    EXPECT_EQ(pages.CornerInViewport(*pages.ShownRow(202)).x, 0);
    const auto atRest = ChangeCount();
    app->Wait(0.5);
    EXPECT_EQ(ChangeCount(), atRest);
}

}  // namespace
}  // namespace mosaria
