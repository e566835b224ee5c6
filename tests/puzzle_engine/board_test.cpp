/*
 * Plays the board through the shared table fixture and checks how pieces are created, saved,
 * restored, refitted to the window and dealt out in the special game modes. Most tests call Start,
 * which returns Hands that place, join and carry pieces, and then read the result from the puzzle,
 * its clusters and the tray. Saves are taken with Snapshot and given back through Start or
 * Initialize. Initialize only begins a start, which a later one or Clear can overtake, while the
 * game type and the number of missing pieces have to be set before it.
 */
#include <limits>

#include "platform/core/random.h"
#include "platform/ui/button.h"
#include "puzzle_engine/board/game_mode_setups.h"
#include "table_test.h"

namespace mosaria {
namespace {

using ::testing::ElementsAre;

// Inside these tests the name Board means this class, so the piece state has to be written out as
// PuzzlePieceState::Board, while Overlay can stand alone.
class Board : public TableTest {
protected:
    int CountIn(PuzzlePieceState state) {
        return static_cast<int>(std::ranges::count(puzzle.PuzzlePieces(), state, &PuzzlePiece::State));
    }
};

TEST_F(Board, PiecesArePooledAndAStartCanBeOvertaken) {
    // A reference to a running count, so the same variable shows the total so far at each check
    // below.
    const int& created = Count(puzzle.OnPuzzlePieceCreated);
    std::vector<bool> starts;
    puzzle.OnPuzzleInitialized.Subscribe(*this, [&](bool again) { starts.push_back(again); });

    // Overtaken by the start of 64 before any of its pieces exist, which is why 64 pieces have
    // been created below and not 464.
    puzzle.Initialize(nullptr, table.Cut(400), {}, 150);
    Start(64).Place(2).JoinTwoLoosePieces();
    EXPECT_EQ(created, 64);
    // A weak pointer watches the mask without keeping it alive, so it can show later whether the
    // old cut was let go.
    const std::weak_ptr mask = Piece(0, 0).GetOriginalMaterial()->GetTexture("_MaskTex");

    Start(36);
    // The 36 pieces are drawn from the 64 that already exist, so the count stays where it was.
    EXPECT_EQ(created, 64);
    EXPECT_EQ(tray.EntryCount(), 36);
    EXPECT_TRUE(mask.expired());

    puzzle.Initialize(nullptr, table.Cut(100), {}, 150);
    puzzle.Clear();
    app->Wait(0.1);
    // Four starts were made, but those of 400 and 100 pieces were overtaken and report nothing.
    // The 64 report false as the first, the 36 report true.
    EXPECT_THAT(starts, ElementsAre(false, true));
    EXPECT_EQ(tray.EntryCount(), 0);
}

TEST_F(Board, APuzzleComesBackAsItWasLeft) {
    SettingsGameManager::Instance().SetIsDoubleRow(true);
    Hands hands = Start(36);
    // Since C++17 the object of a call is evaluated before its arguments, so the eight pieces are
    // placed before the inner join runs. The board ends up with placed pieces, some returned to
    // the tray and a loose pair.
    hands.Place(8).ReturnToTray(hands.JoinTwoLoosePieces()).JoinTwoLoosePieces();
    const auto before = Standings(puzzle);
    SavedGameData save = puzzle.Snapshot().game;
    save.saveTime = 120'000;
    // Counting starts before the restore, to show that pieces put back from a save are not
    // reported as placed by the player.
    const int& snapsByPlayer = Count(PuzzleHooks::Current().OnPuzzleOnBoard);

    Hands again = Start(36, save);
    EXPECT_EQ(Standings(puzzle), before);
    EXPECT_EQ(snapsByPlayer, 0);
    // The 120'000 from the save count towards the total time but not towards the current session,
    // so they are exactly the difference.
    EXPECT_EQ(puzzle.GetTotalGameTime() - puzzle.GetCurGameTime(), 120'000);
    again.Solve();
}

TEST_F(Board, ASaveTakenWhileAClusterIsCarriedOrWhileStartingLosesNothing) {
    Hands hands = Start(36);
    const Vec2i left = hands.JoinTwoLoosePieces();
    // The pair is still in the hand, over cell (2, 2), when the snapshot below is taken.
    hands.Zoom(2).Drop(left, {0, 0.5f}).PickUp(left).CarryTo(CellOnScreen(puzzle, {2, 2}));
    const SavedGameData save = puzzle.Snapshot().game;

    puzzle.Initialize(nullptr, table.Cut(36), save, 150);
    // Asked before the start has finished, the snapshot must return the save it was given and not
    // a board that is still empty.
    EXPECT_EQ(puzzle.Snapshot().game.data, save.data);
    Start(36, save);
    EXPECT_TRUE(IsNear(puzzle.PositionOnBoard(*puzzle.PieceAt(left)), puzzle.CellPosition({2, 2}), 2));
    // The partner belongs one cell to the right of the left piece, so with that one over (2, 2) it
    // has to lie over (3, 2).
    EXPECT_TRUE(IsNear(puzzle.PositionOnBoard(*puzzle.PieceAt(left + Vec2i(1, 0))), puzzle.CellPosition({3, 2}), 2));
}

TEST_F(Board, DamagedRecordsSendTheirPiecesToTheTrayAndTheRestIsRestored) {
    constexpr float kNan = std::numeric_limits<float>::quiet_NaN();
    constexpr auto kUp = PuzzlePieceDirection::Up;
    SavedGameData save{.puzzleId = "table"};
    save.data = {{{0, 0}, {0, 0}, PuzzlePieceState::Board, kUp, kNoCluster},
                 {{0, 0}, {2, 2}, Overlay, kUp, 2},
                 {{150, 0}, {3, 2}, Overlay, kUp, 2},
                 {{1e30f, 0}, {4, 4}, Overlay, kUp, kNoCluster},
                 {{0, 0}, {6, 0}, PuzzlePieceState::Board, kUp, kNoCluster},
                 {{0, 0}, {0, 0}, Overlay, kUp, kNoCluster},
                 {{0, 0}, {1, 1}, Overlay, kUp, 2'000'000'000},
                 {{kNan, 0}, {1, 2}, Overlay, kUp, kNoCluster},
                 {{0, 0}, {1, 3}, PuzzlePieceState{7}, kUp, kNoCluster},
                 {{0, 0}, {1, 4}, Overlay, PuzzlePieceDirection{-1}, kNoCluster}};
    // (5, 4) carries the lowest order, -3, and becomes the first entry. (2, 2) already lies loose
    // according to the records above and must not appear a second time.
    save.trayData = {{{0, 0}, {5, 5}, kUp, 2, 1}, {{0, 0}, {5, 4}, kUp, kNoCluster, -3}, {{0, 0}, {2, 2}, kUp, -1, 0}};

    Hands hands = Start(36, save);
    EXPECT_EQ(app.Logged().Count("Fake save file located, please clear it table"), 1);
    EXPECT_EQ(app.Logged().Errors().size(), 7u);
    EXPECT_EQ(puzzle.PlacedCount(), 1);
    EXPECT_EQ(CountIn(Overlay), 3);
    // 36 pieces less 1 placed and 3 loose leave 32, so each piece turns up in exactly one place.
    EXPECT_EQ(tray.EntryCount(), 32);
    EXPECT_EQ(Entry(0).Cell(), Vec2i(5, 4));
    ASSERT_EQ(puzzle.Clusters().size(), 1u);
    EXPECT_EQ(puzzle.Clusters()[0]->PuzzlePieces().size(), 2u);
    hands.Solve();
}

TEST_F(Board, AResizedWindowRefitsTheBoardAndKeepsLoosePiecesInReach) {
    Hands hands = Start(36);
    hands.Place(3).Drop({2, 2}, {0, 5}).Zoom(2);
    for (const Vec2i size : {Vec2i(900, 1200), Vec2i(540, 1170)}) {
        app->Resize(size);
        app->Step();
        const Rect area = puzzle.puzzleCenterPoint->WorldRect();
        // A negative inset grows the board by half a piece on each side, making room for tabs and
        // loose pieces at its edge.
        const Rect padded = puzzle.PuzzleBoardWorldRect().Inset(-puzzle.HalfPuzzlePieceWorldSize());
        EXPECT_TRUE(IsNear(padded.Center(), area.Center()));
        EXPECT_NEAR(padded.width, std::min(area.width, area.height), 1e-3);
        EXPECT_NEAR(puzzle.scrollRect->WorldRect().Bottom(), tray.TopEdge(), 1e-3);
        // The board is shrunk by a hair first, so that merely touching edges don't count as an
        // overlap.
        EXPECT_TRUE(tray.openSelectViewBtn->GetNode().WorldRect().Intersection(padded.Inset(Vec2(1e-3f))).IsEmpty());
        EXPECT_TRUE(area.Contains(Piece(2, 2).GetNode().WorldPosition()));
        hands.Place(3);
    }
}

TEST_F(Board, TheBorderIsReportedSideBySideAndInnerLoosePiecesCanBeHidden) {
    table.Start(36);
    // Rows 0 to 4 of the last column are five of the six pieces on that side; (5, 5) completes it.
    for (int row = 0; row < 5; ++row) puzzle.PlaceSilently(Piece(5, row));
    EXPECT_FALSE(puzzle.IsAnySideAllCornerPiecesOnBoard());
    puzzle.PlaceSilently(Piece(5, 5));
    EXPECT_TRUE(puzzle.IsAnySideAllCornerPiecesOnBoard());
    EXPECT_FALSE(puzzle.IsAllCornerPiecesOnBoard());

    Lay({0, 2}, {1.5f, 0});
    // (0, 2) is a border piece, and joining it keeps (1, 2) visible when inner pieces are hidden.
    // (3, 3) lies alone and disappears.
    puzzle.CheckPuzzlePiece(Lay({1, 2}, {1.5f, 0}));
    Lay({3, 3}, {0.5f, 0});
    puzzle.ShowAllNonCornerPiecesOnBoard(false);
    EXPECT_TRUE(Piece(1, 2).IsShown());
    EXPECT_FALSE(Piece(3, 3).IsShown());

    for (PuzzlePiece* piece : puzzle.PuzzlePieces())
        if (piece->IsCorner()) puzzle.PlaceSilently(*piece);
    EXPECT_TRUE(puzzle.IsAllCornerPiecesOnBoard());
}

TEST_F(Board, FinalTouchLeavesTheMissingPiecesInTheTray) {
    GameState::SetCurrentGameType(GameType::FinalTouch);
    puzzle.missingPieces = 3;
    Hands hands = Start(36);
    EXPECT_EQ(puzzle.PlacedCount(), 33);
    EXPECT_EQ(tray.EntryCount(), 3);
    hands.Solve();
}

TEST_F(Board, PieceHunterHidesPiecesOnFilledCellsOfWhichOneIsAlwaysLeft) {
    GameState::SetCurrentGameType(GameType::PieceHunter);
    // Asking for 99 of 36 pieces is capped at 35, because one has to stay on the board.
    for (const auto& [missing, hidden] : {std::pair{5, 5}, {99, 35}}) {
        puzzle.missingPieces = missing;
        Hands hands = Start(36);
        EXPECT_FALSE(tray.IsShown());
        EXPECT_EQ(CountIn(Overlay), hidden);
        for (const PuzzlePiece* piece : puzzle.GetNoConnectPiecesOnBorad())
            EXPECT_EQ(puzzle.PieceAt(piece->Cell() + Vec2i(glm::round(OffsetOf(*piece))))->State(),
                      PuzzlePieceState::Board);
        if (hidden == 5) hands.Solve();
    }
}

TEST_F(Board, BlockFitBlocksComeBackWholeAndSolveThePuzzle) {
    GameState::SetCurrentGameType(GameType::BlockFit);
    Start(36).Place(1);
    app.Shot("block_fit");
    // A block takes up a single entry in the tray however many pieces it has, so entries and
    // clusters are equal in number.
    EXPECT_EQ(tray.EntryCount(), std::ssize(puzzle.Clusters()));
    const auto before = Standings(puzzle);
    Hands hands = Start(36, puzzle.Snapshot().game);
    EXPECT_EQ(Standings(puzzle), before);
    hands.Solve();
}

TEST(BlockFit, BlocksAreConnectedAndShareNoCell) {
    constexpr Grid kGrid{8, 8};
    // The seeds are fixed, so a failure comes back with the same blocks.
    for (int seed = 0; seed < 200; ++seed) {
        Random random(seed);
        std::vector<int> uses(kGrid.Count());
        for (const auto& block : BuildBlockFitBlocks(kGrid, random)) {
            ASSERT_GE(block.size(), 2u);
            for (auto cell = block.begin(); cell != block.end(); ++cell) {
                ++uses[kGrid.IndexOf(*cell)];
                const auto touches = [&](Vec2i other) { return SquaredLength(other - *cell) == 1; };
                // Each cell after the first must share a side with an earlier one, which makes the
                // whole block connected. Diagonal neighbours have a squared distance of 2 and
                // don't count.
                ASSERT_TRUE(cell == block.begin() || std::any_of(block.begin(), cell, touches));
            }
        }
        // Exactly one use per cell rules out gaps as well as overlaps.
        ASSERT_THAT(uses, ::testing::Each(1));
    }
}

}  // namespace
}  // namespace mosaria
