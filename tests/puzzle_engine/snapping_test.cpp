/*
 * Checks when a piece goes home or joins a neighbour, and what becomes of clusters then. A piece
 * is laid at an offset, in cells, from its own cell and then tested for a snap. An offset of 0.5
 * is too far to go home, yet pieces with similar offsets still join each other. Counts and events
 * change at once, while positions are animated and are checked only after a wait.
 */
#include "puzzle_engine/board/snap_rules.h"
#include "table_test.h"

namespace mosaria {
namespace {

TEST(SnapRules, NeighboursJoinOnlyWithinReachInLineAndOnTheRightSide) {
    // In line, a neighbour may be 0.19 too close but not 0.21, and 0.34 too far but not 0.4.
    // Across the line, 0.25 passes and 0.35 does not.
    const std::pair<Vec2, bool> cases[] = {{{1, 0.25f}, true},  {{1, -0.35f}, false}, {{0.81f, 0}, true},
                                           {{0.79f, 0}, false}, {{1.34f, 0}, true},   {{1.4f, 0}, false},
                                           {{-1, 0}, false},    {{0, 1}, false}};
    for (const auto& [offset, joins] : cases) {
        EXPECT_EQ(IsNeighbourSnap(offset, {1, 0}), joins) << offset;
        // The same case turned a quarter clockwise: {1, 0.25} to the right becomes {0.25, -1}
        // downwards.
        EXPECT_EQ(IsNeighbourSnap({offset.y, -offset.x}, {0, -1}), joins) << offset;
    }
}

class Snapping : public TableTest {
protected:
    Snapping() { table.Start(36); }

    bool Drop(Vec2i cell, Vec2 offset) { return puzzle.CheckPuzzlePiece(Lay(cell, offset)); }
};

TEST_F(Snapping, APieceGoesHomeOnlyFromNearbyAndOnlyAtTheBorderOrNextToAPlacedOne) {
    EXPECT_FALSE(Drop({0, 1}, {0.36f, 0}));
    EXPECT_FALSE(Drop({3, 3}, {0, 0}));
    // The reach holds for each axis by itself: 0.349 on both passes although the straight distance
    // is about 0.49.
    EXPECT_TRUE(Drop({0, 1}, {0.349f, -0.349f}));
    EXPECT_TRUE(Drop({1, 1}, {0, 0}));
    puzzle.FreeSnapEnabled = true;
    EXPECT_TRUE(Drop({3, 3}, {0, 0}));
    app->Wait(0.2);
    EXPECT_EQ(puzzle.PlacedCount(), 3);
    EXPECT_TRUE(IsNear(OffsetOf(Piece(0, 1)), {0, 0}));
    EXPECT_FALSE(Piece(0, 1).touchArea->IsHitTarget());
}

TEST_F(Snapping, APlacedPieceTakesTheLooseClusterBesideItAlongAndFlashes) {
    Lay({2, 2}, {0.1f, 0});
    ASSERT_TRUE(Drop({1, 2}, {0.1f, 0}));
    PuzzlePiece& loose = Lay({4, 4}, {0.5f, 0});
    app->Wait(0.5);
    const int& removed = Count(puzzle.OnClusterRemoved);
    const int& snapped = Count(Piece(2, 2).OnSnappedToPuzzleBoard);
    const int& arrived = Count(Piece(2, 2).OnSnappedToPuzzleBoardAnimFinish);

    ASSERT_TRUE(Drop({0, 2}, {0, 0}));
    // The cluster is dissolved at once and its two pieces count as placed together with the
    // dropped one, but the arrival is reported only when the movement ends.
    EXPECT_EQ(std::tuple(removed, snapped, arrived, puzzle.PlacedCount()), std::tuple(1, 1, 0, 3));
    EXPECT_LT(Piece(0, 2).GetNode().SiblingIndex(), loose.GetNode().SiblingIndex());
    app->Wait(0.15);
    const auto flash = [&](int column) {
        return Piece(column, 2).RenderTarget().GetMaterial()->GetFloat("_FlashAmount");
    };
    EXPECT_EQ(arrived, 1);
    EXPECT_NEAR(flash(1), 0.35f, 0.02f);
    EXPECT_EQ(flash(2), 0);
    app->Wait(0.3);
    // Both the flashed piece and the other end up with the cheap material.
    for (const int column : {1, 2})
        EXPECT_EQ(Piece(column, 2).RenderTarget().GetMaterial()->GetShader(), FindShader("Mosaria/Placed")) << column;
    EXPECT_EQ(flash(1), 0);
}

TEST_F(Snapping, APieceBetweenTwoClustersMakesOneAlignedClusterOfAll) {
    // The two clusters lie 0.1 off the middle piece on both axes, in opposite directions. That is
    // close enough for both to join it and take over its offset.
    Lay({0, 3}, {0.5f, 0.6f});
    Drop({0, 4}, {0.5f, 0.6f});
    Lay({2, 3}, {0.7f, 0.4f});
    Drop({3, 3}, {0.7f, 0.4f});
    app->Wait(0.2);
    ASSERT_EQ(puzzle.Clusters().size(), 2u);

    ASSERT_TRUE(Drop({1, 3}, {0.6f, 0.5f}));
    EXPECT_FALSE(Piece(3, 3).touchArea->IsHitTarget());
    app->Wait(0.2);
    ASSERT_EQ(puzzle.Clusters().size(), 1u);
    const PuzzlePieceCluster& cluster = *puzzle.Clusters()[0];
    EXPECT_EQ(cluster.PuzzlePieces().size(), 5u);
    EXPECT_EQ(cluster.Top(), &Piece(0, 4));
    EXPECT_EQ(cluster.Right(), &Piece(3, 3));
    for (const PuzzlePiece* piece : cluster.PuzzlePieces()) {
        EXPECT_TRUE(IsNear(OffsetOf(*piece), OffsetOf(Piece(1, 3))));
        EXPECT_TRUE(piece->touchArea->IsHitTarget());
    }
}

TEST_F(Snapping, AWrapperFitsItsClusterIntoOneSlotWithoutMovingIt) {
    Lay({1, 1}, {0.5f, 0});
    Lay({3, 1}, {0.5f, 0});
    Drop({2, 1}, {0.5f, 0});
    PuzzlePieceCluster& cluster = *Piece(2, 1).Cluster();
    cluster.CreateClusterWrapper();
    EXPECT_EQ(cluster.Wrapper()->Size(), Vec2(150));
    EXPECT_EQ(cluster.Wrapper()->Child(0).Size(), Vec2(450, 150));
    // The cluster of 450 by 150 goes into a slot of 150, so the factor between the two sizes is
    // 450 / 150 = 3.
    EXPECT_FLOAT_EQ(cluster.GetInPuzzleScale(), 3);
    EXPECT_TRUE(IsNear(OffsetOf(Piece(3, 1)), {0.5f, 0}));
}

TEST_F(Snapping, WithRotationOnATapTurnsAPieceAndOnlyAnUprightOneSnaps) {
    Hands(app.Host()).TapPiece(Entry(0).Cell());
    EXPECT_EQ(Entry(0).Direction(), PuzzlePieceDirection::Up);

    puzzle.PiecesRotationEnabled = true;
    Hands hands = Start(36);
    PuzzlePiece& corner = Piece(0, 0);
    while (corner.Direction() != PuzzlePieceDirection::Left) hands.TapPiece({0, 0});
    hands.Drop({0, 0}, {0, 0});
    app.Shot("rotation");
    // The piece lies exactly on its cell but is turned left, so it stays loose. The next tap turns
    // it upright, and that alone makes it snap.
    EXPECT_EQ(corner.State(), Overlay);
    hands.TapPiece({0, 0});
    EXPECT_EQ(corner.State(), Board);
    hands.Solve();
}

}  // namespace
}  // namespace mosaria
