/*
 * Plays whole games by touch for several sizes, screens and tray layouts. Each run mixes placing,
 * joining, returning to the tray and zooming before it solves the rest. The checks at the end
 * would show a piece that was lost, reported twice or left off its cell on the way.
 */
#include <fmt/core.h>

#include "table_test.h"

namespace mosaria {
namespace {

struct Game {
    int pieces;
    bool twoRows;
    Vec2i screen;
};

class Solving : public TableTest, public ::testing::WithParamInterface<Game> {};

TEST_P(Solving, EverySizeIsSolvedByTouchWithClustersReturnsAndZoomOnTheWay) {
    const auto [pieces, twoRows, screen] = GetParam();
    app->Resize(screen);
    SettingsGameManager::Instance().SetIsDoubleRow(twoRows);
    const int& placed = Count(PuzzleHooks::Current().OnPuzzleOnBoard);

    Hands hands = Start(pieces);
    hands.Place(pieces / 3);
    const Vec2i pair = hands.JoinTwoLoosePieces();
    hands.ReturnToTray(pair).JoinTwoLoosePieces();
    const Vec2i single = Entry(0).Cell();
    hands.PickUp(single).CarryTo(Vec2(screen) * 0.6f);
    app.Shot(fmt::format("carrying_{}", pieces));
    hands.CarryTo({screen.x / 2, screen.y / 8}).LetGo();
    hands.Zoom(3);
    app.Shot(fmt::format("zoomed_{}", pieces));
    hands.Place(pieces / 3).Zoom(1.5f).Solve();
    app->Wait(0.5);
    app.Shot(fmt::format("solved_{}", pieces));

    // Counting begins before the game does, so a match means as many reports as pieces, those
    // placed as part of a cluster included.
    EXPECT_EQ(placed, pieces);
    EXPECT_EQ(tray.EntryCount(), 0);
    EXPECT_TRUE(puzzle.Clusters().empty());
    for (const PuzzlePiece* piece : puzzle.PuzzlePieces()) EXPECT_TRUE(IsNear(OffsetOf(*piece), {0, 0}));
    EXPECT_THAT(app.Logged().Errors(), ::testing::IsEmpty());
}

constexpr Vec2i kPhone{540, 1170}, kTablet{900, 1200};
// The tests are named by piece count alone, and names must differ, so a count may appear only once
// in this list.
INSTANTIATE_TEST_SUITE_P(, Solving,
                         ::testing::Values(Game{36, false, kPhone}, Game{64, false, kTablet}, Game{100, true, kPhone},
                                           Game{144, true, kTablet}, Game{225, false, kPhone}, Game{400, true, kPhone}),
                         [](const auto& game) { return std::to_string(game.param.pieces); });

}  // namespace
}  // namespace mosaria
