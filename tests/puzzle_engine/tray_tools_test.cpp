/*
 * Checks the hint, the broom, the edges-only switch, the selection view and the weighted sorter,
 * one by one and mixed at random. Some routines are awaited, others are started and interrupted
 * partway, so that the tools meet pieces still under way. The shared check at the end expects
 * everything at rest: each piece is on the board or in the tray, and each tray entry belongs to a
 * piece. A cluster is one entry in the tray but counts with all its pieces once placed.
 */
#include <set>

#include "platform/core/random.h"
#include "platform/ui/button.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "puzzle_engine/table_test.h"
#include "puzzle_engine/tray/hint_rules.h"
#include "puzzle_engine/tray/puzzle_piece_sorter.h"
#include "puzzle_engine/tray/select_puzzle_item.h"
#include "puzzle_engine/tray/select_puzzle_view.h"

namespace mosaria {
namespace {

using ::testing::ElementsAre;
using ::testing::UnorderedElementsAreArray;

class TrayToolsTest : public TableTest {
protected:
    bool Hint() { return app.Await(tools.AutoSnapToBoard()); }

    void EdgesOnly(bool isOn) {
        tools.SortCornerPieces(isOn);
        puzzle.ShowAllNonCornerPiecesOnBoard(!isOn);
    }

    void Sweep() {
        tools.ClearNoConnectPieces();
        app->Wait(0.4);
    }

    std::vector<SelectPuzzleItem*> OpenSelection() {
        app.Tap(tray.openSelectViewBtn->GetNode());
        app->Wait(0.4);
        std::vector<SelectPuzzleItem*> tiles = view.GetNode().FindAllBelow<SelectPuzzleItem>();
        // Tiles are kept for reuse, so those left hidden from an earlier, longer list must not
        // count.
        std::erase_if(tiles, [](const SelectPuzzleItem* tile) { return !tile->IsShown(); });
        return tiles;
    }

    void Send() {
        app.Tap(view.sendBtn->GetNode());
        app->Wait(0.4);
    }

    /// With everything at rest and no piece hidden by choice.
    void ExpectEveryPieceInOnePlace() {
        std::set<const Node*> entries;
        for (const PuzzlePiece* piece : puzzle.PuzzlePieces()) {
            // In the tray the pieces of a cluster share one moving node. The set thus gets one
            // element per entry, which the comparison at the end relies on.
            const Node& node = piece->MovingNode();
            SCOPED_TRACE(piece->GetNode().Name());
            EXPECT_TRUE(IsNear(node.Scale(), Vec2(1)));
            EXPECT_EQ(piece->touchArea->IsHitTarget(), piece->State() != Board);
            if (piece->State() == Tray) {
                ASSERT_EQ(node.Parent(), tray.piecesParent);
                EXPECT_TRUE(IsNear(node.AnchoredPosition(), tray.SlotOf(node), 0.1f));
                EXPECT_TRUE(!piece->Cluster() || piece->GetNode().IsActive());
                entries.insert(&node);
            } else {
                ASSERT_EQ(piece->GetNode().Parent(), &puzzle.GetNode());
                EXPECT_TRUE(piece->IsShown());
            }
        }
        EXPECT_EQ(std::ssize(entries), tray.EntryCount());
    }

    TrayTools& tools = tray.Tools();
    SelectPuzzleView& view = AddSelectPuzzleView(table.area.controls, tray);
};

TEST(Hint, PlacesMoreTheMoreIsLeft) {
    const std::pair<int, int> cases[] = {{0, 0},   {1, 1},   {2, 2},   {59, 2},  {60, 3}, {99, 3},
                                         {100, 4}, {130, 5}, {199, 6}, {200, 7}, {400, 7}};
    for (const auto& [unplaced, count] : cases) EXPECT_EQ(GetAutoSnapCount(unplaced), count) << unplaced;
}

TEST_F(TrayToolsTest, AHintTakesPiecesThatFitFromTheTrayFirst) {
    Start(64);
    // These border pieces would fit as well, but they lie on the board. With 64 unplaced the hint
    // places three, and all three must come from the border pieces still in the tray, whose row is
    // above 0.
    for (int column = 0; column < 8; ++column) Lay({column, 0}, {0, 1.5f});
    EXPECT_TRUE(Hint());
    EXPECT_EQ(puzzle.PlacedCount(), 3);
    for (const PuzzlePiece* piece : puzzle.PuzzlePieces())
        EXPECT_TRUE(piece->State() != Board || (piece->IsCorner() && piece->IndexY() > 0)) << piece->Cell();
}

TEST_F(TrayToolsTest, TheGapThatAHintLeavesClosesWithoutAJump) {
    Start(36);
    const Node& last = tray.piecesParent->Child(tray.EntryCount() - 1);
    tray.scorllRect->SetNormalizedPosition(0.97f);
    float x = last.WorldPosition().x, longestStep = 0;
    Spawn(*this, tools.AutoSnapToBoard());
    for (int frame = 0; frame < 120; ++frame) {
        app->Step();
        // The exchange hands back the position of the frame before. A jump would cover a whole
        // pitch in one frame; the limit is a quarter of that.
        const float before = std::exchange(x, last.WorldPosition().x);
        longestStep = std::max(longestStep, std::abs(x - before));
    }
    EXPECT_EQ(puzzle.PlacedCount(), 2);
    EXPECT_LT(longestStep, tray.Slots().Pitch() * last.WorldScale().x / 4);
}

TEST_F(TrayToolsTest, AHintPlacesAClusterWholeAndCountsItsPieces) {
    Hands hands = Start(36);
    hands.Drop({0, 0}, {0.5f, 0.5f}).Join({1, 0}, {0, 0}).Join({2, 0}, {1, 0});
    Sweep();
    for (PuzzlePiece* piece : puzzle.PuzzlePieces())
        if (!piece->Cluster()) Lay(piece->Cell(), {0.5f, 0.5f});
    // The tray now holds nothing but the cluster. For 36 unplaced pieces a hint asks for two, yet
    // the cluster is not split, so three are placed.
    EXPECT_TRUE(Hint());
    EXPECT_EQ(puzzle.PlacedCount(), 3);
    EXPECT_EQ(Piece(2, 0).State(), Board);
}

TEST_F(TrayToolsTest, TheToolsLeaveAHeldPieceAloneAndAHintThatPlacesNothingSaysSo) {
    Hands hands = Start(36);
    for (PuzzlePiece* piece : puzzle.PuzzlePieces())
        if (piece->Cell() != Vec2i(2, 2)) puzzle.PlaceSilently(*piece);
    tray.RebuildPiecesLayout(true);
    hands.PickUp({2, 2});

    // The only unplaced piece is in the hand, so the hint finds nothing to place and the broom
    // nothing to return.
    EXPECT_FALSE(Hint());
    Sweep();
    EXPECT_EQ(Piece(2, 2).GetNode().Parent(), tray.movingPiecesParent);

    hands.LetGo();
    EXPECT_TRUE(Hint());
    EXPECT_EQ(puzzle.PlacedCount(), 36);
}

TEST_F(TrayToolsTest, AHintEndsWithItsPuzzleAndTheBroomDoesNotUndoIt) {
    Start(100);
    Spawn(*this, tools.AutoSnapToBoard());
    app->Wait(0.05);
    Start(36);
    app->Wait(1);
    // The hint begun in the old puzzle must not take pieces out of the new one, so all 36 entries
    // remain.
    EXPECT_EQ(tray.EntryCount(), 36);

    Spawn(*this, tools.AutoSnapToBoard());
    app->Wait(0.05);
    Sweep();
    app->Wait(0.5);
    EXPECT_EQ(puzzle.PlacedCount(), 2);

    Spawn(*this, tools.AutoSnapToBoard());
    app->Wait(0.05);
    // Stopped this early the hint places nothing more, and the count stays at the two from the
    // hint before.
    tools.StopHint();
    app->Wait(1);
    EXPECT_EQ(puzzle.PlacedCount(), 2);
    ExpectEveryPieceInOnePlace();
}

TEST_F(TrayToolsTest, EdgesOnlySetsSingleInnerPiecesAsideAlsoThoseThatAreSweptUp) {
    Hands hands = Start(36);
    hands.Drop({2, 2}, {0.5f, 0.5f}).Join({3, 2}, {2, 2}).Drop({1, 4}, {0.5f, 0.5f});
    EdgesOnly(true);
    EXPECT_EQ(tray.EntryCount(), 20);

    Sweep();
    // Edges only leaves the 20 edge pieces. The swept pair becomes entry 21 because a cluster is
    // never set aside here, while the single inner piece is. With all shown again, 36 pieces make
    // 35 entries, as the pair shares one.
    EXPECT_EQ(tray.EntryCount(), 21);
    EXPECT_EQ(Entry(20).Cluster(), Piece(2, 2).Cluster());
    EXPECT_EQ(Piece(1, 4).GetNode().Parent(), tray.notConerPiecesParent);

    EdgesOnly(false);
    EXPECT_EQ(tray.EntryCount(), 35);
    ExpectEveryPieceInOnePlace();
}

TEST_F(TrayToolsTest, TheSelectionShowsATileForEachEntryAndSendsTheChosenOnes) {
    Hands hands = Start(36);
    hands.Drop({0, 0}, {0.5f, 0.5f}).Join({0, 1}, {0, 0});
    Sweep();
    Piece(0, 0).MovingNode().MoveToFirst();
    tray.UpdatePiecesLayout();

    const std::vector<SelectPuzzleItem*> tiles = OpenSelection();
    ASSERT_EQ(tiles.size(), 35u);
    EXPECT_TRUE(IsNear(tiles[0]->pieceRoot->Size(), tiles[1]->pieceRoot->Size() * Vec2(0.5f, 1)));
    EXPECT_FALSE(view.sendBtn->IsInteractable());
    // Tile 1 is tapped twice and ends up unselected. The text counts tiles, so the cluster and the
    // single piece make 2, not 3.
    for (const int index : {0, 1, 2, 1}) app.Tap(tiles[index]->GetNode());
    EXPECT_EQ(view.sendText->GetText(), "Send (2)");
    app.Shot("selection");

    const PuzzlePiece& single = *tiles[2]->SourcePieces().front();
    Send();
    EXPECT_FALSE(view.IsShown());
    EXPECT_EQ(tray.EntryCount(), 33);
    const float cell = puzzle.PuzzlePieceRectSize();
    // The two items stand 1.25 cells apart around the centre, at -0.625 and 0.625. The cluster is
    // centred as a whole, which puts its upper piece half a cell up.
    EXPECT_TRUE(IsNear(puzzle.PositionOnBoard(single) / cell, {0.625f, 0}));
    EXPECT_TRUE(IsNear(puzzle.PositionOnBoard(Piece(0, 1)) / cell, {-0.625f, 0.5f}));
    ExpectEveryPieceInOnePlace();

    // The tile that held the tall cluster has all its room again.
    EXPECT_TRUE(IsNear(OpenSelection()[0]->pieceRoot->Size(), tiles[1]->pieceRoot->Size()));
}

TEST_F(TrayToolsTest, AnEntryWithNoPieceLeftInTheTrayGetsNoTile) {
    Start(36);
    PuzzlePiece& leaving = Entry(3);
    // Only the state changes; the node stays a child of the tray. That makes 36 entries but 35
    // with a piece to show.
    leaving.SetState(Overlay);
    const std::vector<SelectPuzzleItem*> tiles = OpenSelection();
    ASSERT_EQ(tiles.size(), 35u);
    for (SelectPuzzleItem* tile : tiles) {
        ASSERT_FALSE(tile->SourcePieces().empty());
        EXPECT_NE(tile->SourcePieces().front(), &leaving);
        tile->SetSelected(true, true);
    }
    EXPECT_EQ(view.sendText->GetText(), "Send (35)");
    leaving.SetState(Tray);
}

TEST(Selection, SentPiecesFormACentredGridThatStaysOnTheBoard) {
    const Rect board = Rect::FromCorners({-10, -10}, {10, 10});
    // The spacing is 1.25 times the size, here 5. Five items make three columns and two rows, and
    // the last row fills from the left.
    EXPECT_THAT(GetOrderedBoardPositions(5, board, 4),
                ElementsAre(Vec2(-5, 2.5f), Vec2(0, 2.5f), Vec2(5, 2.5f), Vec2(-5, -2.5f), Vec2(0, -2.5f)));
    // Size 16 would need a spacing of 20, which puts the items at -10 and 10. Half the board less
    // half an item leaves 10 - 8 = 2, so they are held at -2 and 2. Size 30 exceeds the board, and
    // both go to the centre.
    EXPECT_THAT(GetOrderedBoardPositions(2, board, 16), ElementsAre(Vec2(-2, 0), Vec2(2, 0)));
    EXPECT_THAT(GetOrderedBoardPositions(2, board, 30), ElementsAre(Vec2(0, 0), Vec2(0, 0)));
}

class MixedToolsTest : public TrayToolsTest, public ::testing::WithParamInterface<bool> {};

TEST_P(MixedToolsTest, NoPieceIsLostNotEvenByASaveWithEdgesOnly) {
    SettingsGameManager::Instance().SetIsDoubleRow(GetParam());
    Hands hands = Start(64);
    Random random(GetParam() ? 1 : 2);
    bool isEdgesOnly = false;
    for (int move = 0; move < 40; ++move) {
        const int choice = random.Range(0, 5);
        if (choice == 0) Spawn(*this, tools.AutoSnapToBoard());
        if (choice == 1) tools.ClearNoConnectPieces();
        if (choice == 2) EdgesOnly(isEdgesOnly = !isEdgesOnly);
        if (choice == 3) {
            for (SelectPuzzleItem* tile : OpenSelection()) tile->SetSelected(random.Unit() < 0.1f, true);
            view.SendSelectedPiecesToBoard();
            view.CloseView();
        }
        // Joining is done by touch, so whatever is still moving gets time to finish and loose
        // pieces are swept up first.
        if (choice == 4 && !isEdgesOnly) {
            app->Wait(1);
            Sweep();
            hands.JoinTwoLoosePieces();
        }
        // Often shorter than what the move has set going.
        app->Wait(random.Range(0.02f, 0.3f));
    }
    app->Wait(1);
    EdgesOnly(true);
    const SavedGameData save = puzzle.Snapshot().game;
    const int placed = puzzle.PlacedCount();
    // The check below allows for no piece set aside, so the inner ones are brought back. The save
    // was taken before that, with edges only still on.
    EdgesOnly(false);
    ExpectEveryPieceInOnePlace();

    Hands resumed = Start(64, save);
    EXPECT_EQ(puzzle.PlacedCount(), placed);
    ExpectEveryPieceInOnePlace();
    Sweep();
    resumed.Solve();
    EXPECT_EQ(puzzle.PlacedCount(), 64);
}

INSTANTIATE_TEST_SUITE_P(TwoRows, MixedToolsTest, ::testing::Bool());

TEST_F(TrayToolsTest, TheWeightedSorterFollowsItsConfigurationAndKeepsEveryPiece) {
    Start(64);
    EXPECT_FALSE(PuzzlePieceSorter::LoadConfig(64, 99));
    EXPECT_FALSE(PuzzlePieceSorter::ParseConfig(" \r\n"));
    // The text opens with a UTF-8 byte order mark and an empty line, both of which the parser has
    // to skip before the JSON.
    const auto config = PuzzlePieceSorter::ParseConfig(
        "\xEF\xBB\xBF\r\n"
        R"({"groupConfigs": [{"probabilities": [{"weight": 0, "count": 5}, {"weight": 3, "count": 4}],
                              "directionWeight": {"rightWeight": 1}, "insideWeight": {"notAdjLeftWeight": 1}}]})");
    ASSERT_TRUE(config);

    const std::vector<PuzzlePiece*> order = SortPiece(puzzle.PuzzlePieces(), *config);
    EXPECT_THAT(order, UnorderedElementsAreArray(puzzle.PuzzlePieces()));
    std::multiset<std::string> firstGroup;
    for (const PuzzlePiece* piece : std::span(order).first(5)) {
        if (puzzle.GetGrid().IsCorner(piece->Cell()))
            firstGroup.insert("corner");
        else
            firstGroup.insert(piece->IndexX() == 7                        ? "right"
                              : !piece->IsCorner() && piece->IndexX() < 4 ? "inner left"
                                                                          : "other");
    }
    // The choice with count 5 has weight 0 and is not drawn; the one with count 4 gives four edge
    // pieces to one inner piece. The edge pieces are a corner and three from the only weighted
    // side. The set sorts its labels, so the order within the group does not matter.
    EXPECT_THAT(firstGroup, ElementsAre("corner", "inner left", "right", "right", "right"));
}

TEST_F(TrayToolsTest, SpareTilesOfTheSelectionViewKeepNoOldAtlas) {
    Start(36);
    // A weak pointer does not keep the texture alive, so it expires as soon as the last owner lets
    // go. A tile still holding a material of the old puzzle would prevent that.
    const std::weak_ptr<Texture> atlas = Piece(0, 0).GetOriginalMaterial()->GetTexture("_MaskTex");
    ASSERT_FALSE(atlas.expired());
    OpenSelection();
    Start(64);
    EXPECT_TRUE(atlas.expired());
}

}  // namespace
}  // namespace mosaria
