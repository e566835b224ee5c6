
/*
 * Checks the way from a preset to pieces that can be drawn. FromPuzzleSettings turns a preset, a
 * number and a puzzle id into polygons with curved edges, and PuzzleMeshDataJob turns those into
 * outlines, triangles and texture rectangles, which may be read once it has been joined. The
 * helpers measure the results by hash, by area and by comparing the edges that neighbours share.
 * Further tests cover the rules for special pieces, the string hash and the progress percentage.
 */
#include <gmock/gmock.h>

#include "model/puzzle_constants.h"
#include "model/saved_game_data.h"
#include "puzzle_engine/generation/grid.h"
#include "puzzle_engine/generation/outline_geometry.h"
#include "puzzle_engine/generation/puzzle_factory.h"
#include "puzzle_engine/generation/puzzle_mesh_data_job.h"
#include "puzzle_engine/generation/puzzle_tools.h"
#include "puzzle_engine/generation/special_pieces.h"
#include "support/test_app.h"

namespace mosaria {
namespace {

using PuzzleFactory::FromPuzzleSettings;

// Measured in cells: a piece's own cell runs from 0 to 1, and its outline may reach this far
// beyond it.
constexpr float kMargin = Settings::PuzzleSettings::PuzzlePiecePaddingSize;
constexpr int kSamples = Settings::PuzzleSettings::PointsPerEdge;

// Mixes in one coordinate at a time, so the order of polygons, edges and points counts as well as
// their values. Coordinates are rounded to a ten-thousandth, 0.12344 becoming 1234, so smaller
// differences go unnoticed unless they cross a rounding step.
std::uint32_t HashOf(const PuzzleData& layout) {
    std::uint32_t hash = 2166136261;
    for (const Polygon& polygon : layout.polygons)
        for (const Edge& edge : polygon.edges)
            for (const BezierPoint& point : edge.points)
                for (const Vec2 v : {point.position, point.leftControlPoint, point.rightControlPoint})
                    for (const float value : {v.x, v.y})
                        hash = (hash ^ static_cast<std::uint32_t>(std::lround(value * 10000))) * 16777619;
    return hash;
}

/// Positive for a clockwise ring.
double AreaOf(std::span<const Vec2> ring) {
    // Adds up a fan of triangles around the first point, subtracting because Cross is negative for
    // a clockwise turn. For (0,0), (0,1), (1,1), (1,0) both triangles add 1, so `twice` is 2 and
    // the area 1. Fewer than three points give 0.
    double twice = 0;
    for (std::size_t i = 1; i + 1 < ring.size(); ++i) twice -= Cross(ring[i] - ring[0], ring[i + 1] - ring[0]);
    return twice / 2;
}

// Sums absolute areas, so the winding of a triangle doesn't matter and overlapping triangles count
// twice. Comparing the sum with AreaOf for the outline therefore shows overlaps as a surplus and
// gaps as a shortfall.
double TriangleAreaOf(const PieceGeometry& piece) {
    double area = 0;
    for (std::size_t i = 0; i < piece.triangles.size(); i += 3) {
        const auto corner = [&](int which) { return piece.points[piece.triangles[i + which]]; };
        area += std::abs(AreaOf(std::array{corner(0), corner(1), corner(2)}));
    }
    return area;
}

void ExpectSharedEdges(const PuzzleData& layout) {
    const Grid grid{layout.columns, layout.rows};
    for (const Polygon& polygon : layout.polygons) {
        for (int side = 0; side < kEdgesPerCell; ++side) {
            const Vec2i step = kEdgeDirections[side];
            const Edge& own = polygon.edges[side];
            // An edge with no neighbour lies on the picture's border and must be straight, with
            // nothing but its two end points.
            if (!grid.Contains(polygon.location + step)) {
                ASSERT_EQ(own.points.size(), 2u);
                continue;
            }
            // Adding 2 modulo 4 gives the opposite side, so side 3 meets the neighbour's side 1.
            const Edge& other = layout.polygons[grid.IndexOf(polygon.location + step)].edges[(side + 2) % 4];
            const int segments = static_cast<int>(own.segmentsLength.size());
            for (int i = 0; i < segments; ++i) {
                // The neighbour runs along the shared edge the other way: of five segments, its 4
                // matches this piece's 0, and 0.7 along it matches 0.3 here. Each inner edge is
                // visited from both sides, so `at` throws for unequal segment counts whichever
                // piece has more.
                ASSERT_EQ(own.segmentsLength[i], other.segmentsLength.at(segments - 1 - i));
                ASSERT_TRUE(IsNear(own.PointOnSegment(i, 0.3f),
                                   other.PointOnSegment(segments - 1 - i, 0.7f) + Vec2(step), 1e-5f));
            }
        }
    }
}

// If this fails, every puzzle in progress on every device has been given other pieces.
TEST(Generation, TheLayoutOfEachPresetNeverChanges) {
    // All hashes are collected before they are compared, so one failure shows every preset that
    // changed.
    std::map<std::string, std::uint32_t> hashes;
    for (const PuzzleSettings& preset : LoadPuzzlePresets())
        hashes[preset.id] = HashOf(*FromPuzzleSettings(preset, 0, "pinned"));
    const std::map<std::string, std::uint32_t> pinned{{"36", 3843037797},  {"64", 356287317},  {"100", 1954548149},
                                                      {"144", 3024243381}, {"225", 373097221}, {"400", 3726285237}};
    EXPECT_EQ(hashes, pinned);
}

TEST(Generation, PiecesOfEveryPresetTileThePictureWithinTheirMarginsAndAreCoveredByTheirTriangles) {
    // Not used by name, but it has to outlive the mesh jobs below. The tests that build no mesh do
    // without it.
    const TestApp app;
    for (const PuzzleSettings& preset : LoadPuzzlePresets()) {
        for (int id = 0; id < 20; ++id) {
            SCOPED_TRACE(preset.id + " pieces, puzzle " + std::to_string(id));
            const auto layout = FromPuzzleSettings(preset, 0, std::to_string(id));
            ExpectSharedEdges(*layout);
            PuzzleMeshDataJob job(layout, kSamples, kMargin);
            job.Join();

            double total = 0;
            for (const PieceGeometry& piece : job.Pieces()) {
                // Cutting a simple outline of n points into triangles gives n - 2 of them, so 4
                // points need 6 indices.
                ASSERT_EQ(piece.triangles.size(), 3 * (piece.points.size() - 2));
                ASSERT_NEAR(TriangleAreaOf(piece), AreaOf(piece.points), 1e-4);
                ASSERT_GT(std::min(piece.anchorMin.x, piece.anchorMin.y), -kMargin + 0.01f);
                ASSERT_LT(std::max(piece.anchorMax.x, piece.anchorMax.y), 1 + kMargin - 0.01f);
                total += AreaOf(piece.points);
            }
            // Each outline, some six cells long, is grown by a thousandth of a cell.
            ASSERT_NEAR(total / preset.PieceCount(), 1.006, 0.002);
        }
    }
}

TEST(Generation, OnlyTheSpecialPiecesDependOnThePuzzleId) {
    PuzzleSettings preset = LoadPuzzlePresets().front();
    EXPECT_NE(FromPuzzleSettings(preset, 0, "a")->polygons, FromPuzzleSettings(preset, 0, "b")->polygons);
    preset.enableRandomSpecialPieces = false;
    // With the random special pieces off, the id makes no difference. The number passed before it
    // still does, as the next check shows.
    EXPECT_EQ(FromPuzzleSettings(preset, 0, "a")->polygons, FromPuzzleSettings(preset, 0, "b")->polygons);
    EXPECT_NE(FromPuzzleSettings(preset, 0, "a")->polygons, FromPuzzleSettings(preset, 1, "a")->polygons);
}

TEST(Generation, RandomSpecialPiecesKeepOffTheBorderAndApart) {
    PuzzleSettings preset = LoadPuzzlePresets().back();
    // A fixed rule in the middle, from which the seven random ones must also keep their distance.
    preset.specialPieceRules.push_back({.x = 9, .y = 9});
    for (int id = 0; id < 50; ++id) {
        const auto rules = PuzzleFactory::BuildSpecialPieceRules(preset, 0, std::to_string(id));
        ASSERT_EQ(rules.size(), 1u + 7);
        for (const auto& rule : rules) {
            EXPECT_FALSE((Grid{20, 20}.IsBorder({rule.x, rule.y})));
            const auto touches = [&](const auto& b) {
                return std::abs(rule.x - b.x) < 2 && std::abs(rule.y - b.y) < 2;
            };
            // The count is 1 and not 0 because each rule touches itself. Diagonal neighbours count
            // as touching too.
            EXPECT_EQ(std::ranges::count_if(rules, touches), 1);
        }
    }
    preset.specialPieceRules.clear();
    // In a grid of 2 by 2 all cells lie on the border, yet one special piece is still expected.
    preset.rows = preset.columns = 2;
    preset.randomSpecialPieceInterval = 0;
    EXPECT_EQ(PuzzleFactory::BuildSpecialPieceRules(preset, 0, "tiny").size(), 1u);
}

TEST(Generation, ASingleSquareCellAndNoCellsAtAll) {
    const TestApp app;
    EXPECT_EQ(FromPuzzleSettings({.rows = 0}, 0, ""), nullptr);

    PuzzleMeshDataJob job(FromPuzzleSettings({.rows = 1, .columns = 1}, 0, ""), kSamples, kMargin);
    job.Join();
    const PieceGeometry& piece = job.Pieces().front();
    ASSERT_EQ(piece.points.size(), 4u);
    // The cell's corner, pushed outwards along the diagonal by a thousandth of a cell, which is
    // about 0.0007 on each axis.
    EXPECT_TRUE(IsNear(piece.points[0], Vec2(0.25f, 1.25f) + Vec2(-0.001f, 0.001f) * std::sqrt(0.5f), 1e-6f));
    EXPECT_EQ(piece.textureRect, Rect::Unit());
    // The cell sits 0.25 inside a square of 1.5, so its mask starts at 0.25 / 1.5 = 1/6 and is 1 /
    // 1.5 = 2/3 wide.
    EXPECT_TRUE(IsNear(piece.maskRect.Min(), Vec2(1 / 6.0f)));
    EXPECT_TRUE(IsNear(piece.maskRect.Size(), Vec2(2 / 3.0f)));
}

TEST(Generation, TheStringHashCountsSixteenBitUnits) {
    // Starts from 23, then multiplies by 31 and adds each unit: "a" gives 23 * 31 + 97 = 810. A
    // character beyond U+FFFF counts as its two surrogates, and an empty text gives 0, not 23.
    const std::pair<const char*, std::int32_t> cases[] = {
        {"", 0}, {"a", 810}, {"\u62FC", 23 * 31 + 0x62FC}, {"\U0001F9E9", (23 * 31 + 0xD83E) * 31 + 0xDDE9}};
    for (const auto& [text, hash] : cases) EXPECT_EQ(PuzzleFactory::StableStringHash(text), hash) << text;
}

TEST(Generation, ProgressCountsOnlyPlacedPiecesAndRoundsDown) {
    const SavedGameData save{.data = {{.state = PuzzlePieceState::Board}, {.state = PuzzlePieceState::Overlay}}};
    // One placed piece of 36 is 2.78 percent, rounded down to 2. Counting the loose one too would
    // give 5.
    EXPECT_EQ(PuzzleTools::GetProgress(save, 6, 6), 2);
}

}  // namespace
}  // namespace mosaria
