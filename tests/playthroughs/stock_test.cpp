/*
 * Plays the stock front end from its tabs: a picture and a piece count are chosen, pieces are
 * placed, and the game is left and found again by its percentage on the home page. The helpers
 * depend on where they start, PickFromCategory from the tabs and GoBackToHome from an open game.
 * Boards are compared whole, so loose and joined pieces have to come back as well as the placed
 * ones.
 */
#include <gmock/gmock.h>

#include "menu_pages/stock/puzzle_overlay.h"
#include "player/player.h"
#include "puzzle_engine/board/puzzle.h"
#include "services/save/save_game_service.h"

namespace mosaria {
namespace {

constexpr const char* kPicture = "marigold";

PlayerOptions StockFrontEnd() {
    return {.launch = {.frontEnd = FrontEnd::Stock}};
}

/// From the tabs; `option` is a piece count.
Player& PickFromCategory(Player& player, std::string_view option) {
    player.TapNode("CategoriesToggle").TapText("For You");
    return player.TapNode(fmt::format("{}/Card/Options/{}/Option", kPicture, option));
}

// Leaves two pages in turn, the game and then the one behind it, each by its own Back. The half
// second lets the game close before the next tap.
Player& GoBackToHome(Player& player) {
    return player.TapNode("Controls/SafeArea/TopBar/Back")
        .Wait(0.5)
        .TapNode("TopBar/Back")
        .TapNode("HomeToggle")
        .Wait(0.5);
}

TEST(Stock, APuzzleIsLeftHalfSolvedFoundAgainFinishedAndFollowedByAnother) {
    Player player(StockFrontEnd());
    EXPECT_FALSE(player.Sees("Continue Playing"));
    PickFromCategory(player, "36").Place(18).JoinTwoLoosePieces();
    // 18 of 36 pieces are placed; joining two loose ones adds nothing to the percentage.
    EXPECT_TRUE(player.Sees("50%"));
    const auto left = player.Board();

    GoBackToHome(player);
    EXPECT_TRUE(player.Sees("Continue Playing"));
    EXPECT_TRUE(player.Sees("50%"));

    PickFromCategory(player, "36").WaitForText("Load Game?").TapText("Yes").UseHands();
    EXPECT_EQ(player.Board(), left);
    EXPECT_TRUE(player.Sees("50%"));

    player.Solve().WaitForText("Next Puzzle").Shot("stock_complete").LeaveInBackground(std::chrono::seconds(1));
    EXPECT_TRUE(player.Sees("100%"));
    // The second in the background comes after the solve, so a save written on leaving would show
    // up here.
    EXPECT_FALSE(SaveGameService::HaveSaveFile(kPicture));

    player.TapText("Next Puzzle").Wait(0.5).Place(1);
    EXPECT_EQ(player.Find<PuzzleOverlay>()->PiecesInSpot(), 1);
    EXPECT_FALSE(player.Sees("Next Puzzle"));
}

TEST(Stock, ASaveSurvivesQuittingAndIsUsedOnlyWhenAskedForAtItsOwnPieceCount) {
    Player player(StockFrontEnd());
    PickFromCategory(player, "36").Place(2);
    const auto left = player.Board();
    player.Restart();

    EXPECT_EQ(PickFromCategory(player, "64").UseHands().Board().PlacedCount(), 0);
    GoBackToHome(player);
    EXPECT_EQ(PickFromCategory(player, "36").TapText("No").UseHands().Board().PlacedCount(), 0);

    // 2 of 36 is 5.6 percent, shown as 5. The games opened in between had no piece placed and have
    // not replaced the save.
    GoBackToHome(player).TapText("5%").UseHands();
    EXPECT_EQ(player.Board(), left);
}

// Earlier builds named some save files otherwise. Such a game comes back with its pieces, and goes under its own name.
TEST(Stock, AGameUnderAFormerNameIsContinuedFromWhereItWasLeft) {
    Player player(StockFrontEnd());
    PickFromCategory(player, "36").Place(10);
    const auto left = player.Board();
    const std::filesystem::path games = player.App().Folder() / "SavedGames";
    // The rename happens between the two runs, so the new one finds only the former name.
    player.Restart([&] { std::filesystem::rename(games / kPicture, games / "marigold (earlier)"); });

    player.TapText("27%").UseHands();
    EXPECT_EQ(player.Board(), left);
    EXPECT_TRUE(SaveGameService::HaveSaveFile(kPicture));
    EXPECT_FALSE(std::filesystem::exists(games / "marigold (earlier)"));
}

TEST(Stock, FinishingAPictureLeavesItsSaveAtAnotherPieceCountAlone) {
    Player player(StockFrontEnd());
    const auto left = PickFromCategory(player, "64").Place(2).Board();
    PickFromCategory(GoBackToHome(player), "36").Solve().WaitForText("Next Puzzle");
    // 2 of 64 is 3.1 percent, shown as 3.
    GoBackToHome(player).TapText("3%").UseHands();
    EXPECT_EQ(player.Board(), left);
}

TEST(Stock, WithoutStickyPuzzleAnInnerPieceNeedsANeighbour) {
    for (const bool isSticky : {true, false}) {
        Player player(StockFrontEnd());
        if (!isSticky) player.TapNode("SettingsToggle").TapText("Sticky Puzzle");
        Hands hands = PickFromCategory(player, "36").UseHands();
        EXPECT_EQ(hands.Drop({2, 1}, {0, 0}).Board().PlacedCount(), isSticky ? 1 : 0);
        // Piece {0, 4} lies on the border and snaps alone, then serves as the neighbour of {1, 4}.
        // That makes 2, or 3 where the inner piece {2, 1} has already snapped.
        EXPECT_EQ(hands.PlacePiece({0, 4}).PlacePiece({1, 4}).Board().PlacedCount(), isSticky ? 3 : 2);
    }
}

TEST(Stock, WithRotationOnlyAnUprightPieceSnaps) {
    Player player(StockFrontEnd());
    player.TapNode("SettingsToggle").TapNode("Rotation/Info");
    player.WaitForText("Rotates puzzle pieces when you click on them.").TapText("Close").TapText("Rotate Puzzle");

    Hands hands = PickFromCategory(player, "36").UseHands();
    const auto& pieces = hands.Board().PuzzlePieces();
    const auto turned = std::ranges::find(pieces, PuzzlePieceDirection::Left, &PuzzlePiece::Direction);
    ASSERT_NE(turned, pieces.end());
    const Vec2i cell = (*turned)->Cell();
    EXPECT_EQ(hands.Drop(cell, {0, 0}).Board().PlacedCount(), 0);
    // One tap is enough to bring a piece from Left to Up; before it, even a drop on its own cell
    // does not snap.
    hands.TapPiece(cell);
    EXPECT_EQ((*turned)->Direction(), PuzzlePieceDirection::Up);
    hands.Solve();
    player.WaitForText("Next Puzzle");
}

TEST(Stock, TheFilterButtonBringsSinglePiecesInFrontOfClusters) {
    Player player(StockFrontEnd());
    Hands hands = PickFromCategory(player, "36").UseHands();
    // The single piece {5, 5} is dropped before the two that form the cluster, so the order of the
    // drops does not put it in front. A higher sibling index is drawn later and so lies on top.
    hands.Drop({5, 5}, {-0.5f, -0.5f}).Drop({1, 1}, {0.5f, 0.5f}).Join({2, 1}, {1, 1});
    player.TapNode("Tools/Filter");
    const auto depth = [&](Vec2i cell) { return hands.Board().PieceAt(cell)->GetNode().SiblingIndex(); };
    EXPECT_GT(depth({5, 5}), std::max(depth({1, 1}), depth({2, 1})));
}

}  // namespace
}  // namespace mosaria
