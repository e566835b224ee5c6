/*
 * Checks the order of the tray, its layout in one and two rows, and how a touch is told apart as
 * scrolling or as taking a piece out. Where the moment matters, gestures are built from single
 * presses, moves and releases; elsewhere the hands do it all. Entries are addressed by their
 * current index, so an index means another piece once a gap has closed. Tests that follow one
 * piece therefore keep a reference to it from before the move.
 */
#include <numeric>

#include "platform/ui/scroll_view.h"
#include "table_test.h"

namespace mosaria {
namespace {

void Apply(std::vector<int>& entries, const std::optional<EntryMove>& move) {
    if (!move) return;
    // The target index counts after the removal: in {0, 1, 2, 3} a move from 3 to 1 gives {0, 3,
    // 1, 2}.
    const int moved = entries.at(move->from);
    entries.erase(entries.begin() + move->from);
    entries.insert(entries.begin() + move->to, moved);
}

TEST(TraySlots, AtMostOneEntryChangesRowWhenAnotherLeavesOrArrives) {
    const TraySlots slots{.isDoubleRow = true};
    // An entry is its old index; -1 is the newcomer.
    const auto check = [&](const std::vector<int>& after, int oldTotal) {
        int rowChanges = 0;
        for (int index = 0; index < std::ssize(after); ++index) {
            if (after[index] < 0) continue;
            const auto was = slots.GetRowCol(after[index], oldTotal);
            const auto is = slots.GetRowCol(index, static_cast<int>(after.size()));
            rowChanges += was.row != is.row;
            EXPECT_LE(std::abs(was.column - is.column), 1) << ::testing::PrintToString(after);
        }
        EXPECT_LE(rowChanges, 1);
    };
    for (int total = 1; total <= 9; ++total) {
        for (int index = 0; index < total; ++index) {
            std::vector<int> entries(total);
            std::iota(entries.begin(), entries.end(), 0);
            std::vector<int> fewer = entries, more = entries;
            fewer.erase(fewer.begin() + index);
            // The rule for a removal is given the total before it, the rule for an insertion the
            // total after it. Either way the total includes the entry in question.
            Apply(fewer, slots.MoveAfterRemove(index, total));
            check(fewer, total);
            more.insert(more.begin() + index, -1);
            Apply(more, slots.MoveAfterInsert(index, total + 1));
            check(more, total);
        }
    }
}

class Tray : public TableTest {
protected:
    Vec2 At(int index) { return ScreenCenter(tray.piecesParent->Child(index)); }
};

TEST_F(Tray, ANewGameOffersCornersThenBorderPiecesThreeInEveryFive) {
    table.Start(36);
    // IsCorner of a piece is true for the whole border, so the grid is asked first to pick out the
    // four real corners.
    std::string kinds;
    for (int index = 0; index < 36; ++index)
        kinds += puzzle.GetGrid().IsCorner(Entry(index).Cell()) ? 'C' : Entry(index).IsCorner() ? 'B' : '.';
    // Six groups of five take 18 of the 20 border pieces, corners included. The last two follow,
    // and then the inner pieces that are left.
    EXPECT_EQ(kinds, "CCC..CBB..BBB..BBB..BBB..BBB..BB....");
}

TEST_F(Tray, TheFirstPlayDemonstrationGetsCopiesOfTheSecondAndThirdEntries) {
    std::optional<FirstPlayDemonstration> shown;
    PuzzleHooks::Current().needsFirstPlay = [] { return true; };
    PuzzleHooks::Current().OnFirstPlayDemonstration.Subscribe(*this, [&](const auto& given) { shown = given; });
    table.Start(36);
    ASSERT_TRUE(shown);
    EXPECT_EQ(tray.EntryCount(), 36);
    for (const int column : {0, 1}) {
        EXPECT_EQ(Entry(1 + column).Cell(), Vec2i(column, 0));
        EXPECT_TRUE(IsNear(ScreenCenter(*shown->stepObjects[column]), At(1 + column)));
        EXPECT_TRUE(
            IsNear(Screen::Current().ToScreen(shown->stepPositions[column]), CellOnScreen(puzzle, {column, 0})));
    }
}

TEST_F(Tray, ASidewaysSwipeOnlyScrollsAndFarEntriesAreHidden) {
    Start(100);
    const Vec2 from = At(3);
    app->Press(from);
    app->Slide(from, from + Vec2(-300, 40), 0.2);
    EXPECT_NEAR(At(3).y, from.y, 0.01f);
    EXPECT_LT(At(3).x, from.x - 250);
    EXPECT_FALSE(Entry(0).IsShown());
    EXPECT_TRUE(Entry(7).IsShown());
    EXPECT_FALSE(Entry(20).IsShown());

    // The finger is still down: the second slide starts where the first ended and belongs to the
    // same touch.
    PuzzlePiece& piece = Entry(3);
    app->Slide(from + Vec2(-300, 40), from + Vec2(-300, 300), 0.2);
    EXPECT_EQ(piece.State(), Overlay) << "a swipe that turns upwards still pulls the piece out";
}

TEST_F(Tray, APieceThatIsNotLiftedClearSlidesBackAndOneThatIsLeavesAGapThatCloses) {
    Start(36);
    const int& reports = Count(PuzzleHooks::Current().OnPieceDragFromBottom);
    const Vec2 slot = At(1);
    PuzzlePiece& piece = Entry(1);
    // Eighty pixels are too few to free the piece. It follows the finger and slides back, and the
    // drag is still reported once.
    app->Drag(slot, slot + Vec2(0, 80), 0.1);
    EXPECT_GT(At(1).y, slot.y + 70);
    app->Wait(0.3);
    EXPECT_TRUE(IsNear(At(1), slot, 0.1f));
    EXPECT_EQ(reports, 1);

    const Vec2 finger = slot + Vec2(0, 400);
    app->Press(slot);
    app->Slide(slot, finger, 0.1);
    EXPECT_TRUE(tray.inputMask->IsShown());
    app->Wait(0.4);
    EXPECT_FALSE(tray.inputMask->IsShown());
    EXPECT_TRUE(IsNear(At(1), slot, 0.1f));
    EXPECT_TRUE(IsNear(*ShownAt(piece), finger + Vec2(0, 0.7f * 117), 0.5f));
    EXPECT_NEAR(piece.GetNode().WorldRect().width, puzzle.PuzzlePieceWorldSize(), 1e-4);
}

TEST_F(Tray, APieceSlidesBackIntoTheRowThatAToolMovedItToMeanwhile) {
    SettingsGameManager::Instance().SetIsDoubleRow(true);
    Hands hands = Start(36);
    // The last entry of the upper row is the twelfth of twenty edge pieces, the second of the lower row.
    PuzzlePiece& piece = Entry(17);
    ASSERT_TRUE(piece.IsCorner());
    hands.ScrollTrayTo(piece.Cell());
    app->Drag(At(17), At(17) + Vec2(0, 80), 0.1);
    // The piece is still sliding back to the upper row when the tool leaves only the 20 edge
    // pieces. With ten in a row, index 11 belongs to row 1, column 1.
    tray.Tools().SortCornerPieces(true);
    app->Wait(1);
    ASSERT_EQ(tray.Slots().GetRowCol(piece.GetNode().SiblingIndex(), tray.EntryCount()).row, 1);
    EXPECT_TRUE(IsNear(piece.GetNode().AnchoredPosition(), tray.SlotOf(piece.GetNode()), 0.01f));
}

TEST_F(Tray, APieceGoesBackInWhereItIsLetGo) {
    Hands hands = Start(36);
    PuzzlePiece& first = Entry(0);
    // The positions are asked for after the pick-up, since C++17 and later evaluate the object of
    // a call before its arguments. They are therefore entries 2 and 3 of the remaining ones, and
    // the piece goes between them as index 3.
    hands.PickUp(first.Cell()).CarryTo((At(2) + At(3)) / 2.0f).LetGo();
    EXPECT_EQ(&Entry(3), &first);
    EXPECT_TRUE(IsNear(first.GetNode().AnchoredPosition(), tray.Slots().Position(3, 36), 0.01f));
    EXPECT_TRUE(IsNear(first.GetNode().Scale(), {1, 1}));

    SettingsGameManager::Instance().SetIsDoubleRow(true);
    Start(36);
    PuzzlePiece& upper = Entry(0);
    const Vec2 lowerRow = At(20);
    hands.PickUp(upper.Cell()).CarryTo(lowerRow + Vec2(20, 20)).LetGo();
    EXPECT_TRUE(IsNear(*ShownAt(upper), lowerRow, 0.1f));
}

TEST_F(Tray, AtItsEndTheGapClosesFromTheLeftWithoutAJump) {
    Hands hands = Start(36);
    hands.ScrollTrayTo(Entry(35).Cell());
    app->Drag({400, At(35).y}, {100, At(35).y}, 0.1);
    app->Wait(1);
    // At the end of the tray the entry after the gap stays where it is and those before it move
    // right. After the pick-up, index 34 is thus the old last entry, still at its place, and 33
    // fills the gap.
    const Vec2 last = At(35), gap = At(34);
    app->Press(gap);
    app->Move(gap + Vec2(0, 300));
    // The comma steps one frame before the test. The loop ends when the mask is hidden and the
    // entry has stood still for a frame.
    for (float before = At(33).x; app->Step(), tray.inputMask->IsShown() || At(33).x != before; before = At(33).x)
        ASSERT_LT(std::abs(At(33).x - before), 10);
    EXPECT_TRUE(IsNear(At(34), last, 1));
    EXPECT_TRUE(IsNear(At(33), gap, 1));
}

TEST_F(Tray, AFlickedPieceIsTestedOnceItHasGrownUnlessItIsCaughtAgain) {
    Start(36);
    for (const bool isCaught : {false, true}) {
        // The first piece has left the tray by the second round, and both are corners, so either
        // may go home without a placed neighbour. What differs is only the new press, which comes
        // before the piece has grown and cancels the test.
        PuzzlePiece& piece = Entry(0);
        const Vec2 home = CellOnScreen(puzzle, piece.Cell());
        app->Press(At(0));
        app->Move(home);
        app->Step(3);
        piece.MoveTo(Screen::Current().ToWorld(home));
        app->Release(home);
        EXPECT_EQ(piece.State(), Overlay);
        if (isCaught) app->Press(home);
        app->Wait(0.5);
        EXPECT_EQ(piece.State(), isCaught ? Overlay : Board);
        EXPECT_NEAR(piece.GetNode().WorldRect().width, puzzle.PuzzlePieceWorldSize(), 1e-4);
    }
}

TEST_F(Tray, APieceLeftOverTheEdgeGlidesBackIn) {
    Hands hands = Start(36);
    hands.PickUp({2, 2}).CarryTo({5, 600}).LetGo();
    EXPECT_NEAR(Screen::Current().ToScreen(Piece(2, 2).GetNode().WorldRect()).Left(), 0, 0.1f);
    EXPECT_NEAR(ShownAt(Piece(2, 2))->y, 600, 1);
}

}  // namespace
}  // namespace mosaria
