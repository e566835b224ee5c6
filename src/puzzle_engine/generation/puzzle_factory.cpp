/*
 * Cuts a grid into cells whose outlines interlock, keeping each side as a curve in its own cell's
 * frame, centred on the origin. Settings become special piece rules, and these go with the presets
 * to a Cutter, which settles one side at a time in a seeded random order. Where no rule applies,
 * the first cell to reach a shared side draws a preset and the second copies that curve reversed.
 * The Cutter holds presets and rules as spans, so both must outlive it.
 */
#include "puzzle_engine/generation/puzzle_factory.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/stopwatch.h"
#include "puzzle_engine/generation/grid.h"
#include "puzzle_engine/generation/puzzle_tools.h"
#include "puzzle_engine/generation/special_pieces.h"

namespace mosaria::PuzzleFactory {
namespace {

// The top, 0, faces the bottom, 2; the left, 3, faces the right, as 5 modulo 4 is 1.
constexpr int EdgeIndexInversed(int edgeIndex) {
    return (edgeIndex + 2) % kEdgesPerCell;
}

/// Takes a curve from the frame that presets are drawn in to one side of a cell.
Edge PlacedOnSide(Edge edge, int edgeIndex) {
    // The move must come first: it lays a curve from (0, 0) to (1, 0) along the top side, from
    // (-0.5, 0.5) to (0.5, 0.5), so that the turn about the cell's centre can carry it to its
    // side.
    PuzzleTools::Move(edge, {-0.5f, 0.5f});
    PuzzleTools::Rotate(edge, -90.0f * edgeIndex);
    return edge;
}

/// Gives every side of every cell its edge. Any change to the order of its random draws changes every layout.
class Cutter {
public:
    Cutter(Grid grid, std::span<const Edge> presets, std::span<const SpecialPuzzlePieceRule> rules, int seed)
        : grid_(grid), presets_(presets), rules_(rules), random_(static_cast<std::uint32_t>(seed)) {}

    // Works once per Cutter, since the polygons are moved out at the end.
    std::vector<Polygon> Cut() {
        polygons_.resize(grid_.Count());
        for (const Turn& turn : DrawOrder()) {
            Polygon& polygon = polygons_[turn.edgeId / kEdgesPerCell];
            const int side = turn.edgeId % kEdgesPerCell;
            polygon.location = grid_.CellAt(turn.edgeId / kEdgesPerCell);
            polygon.edges[side] = EdgeFor(polygon.location, side);
        }
        return std::move(polygons_);
    }

private:
    /// Special edges go first, so that their neighbours adapt to them.
    struct Turn {
        bool isOrdinary;
        float lot;
        int edgeId;

        auto operator<=>(const Turn&) const = default;
    };

    std::vector<Turn> DrawOrder() {
        std::vector<Turn> turns;
        for (int id = 0; id < kEdgesPerCell * grid_.Count(); ++id) {
            // Special sides draw a lot as well, so a rule does not shift the lots of the sides
            // after it.
            const Edge* special = TryGetSpecialEdge(grid_.CellAt(id / kEdgesPerCell), id % kEdgesPerCell, rules_);
            turns.push_back({special == nullptr, random_.Unit(), id});
        }
        // False sorts before true, which puts special sides first; equal lots fall back on the
        // edge id, so the order is fully determined.
        std::sort(turns.begin(), turns.end());
        return turns;
    }

    Edge EdgeFor(Vec2i cell, int side) {
        if (const Edge* special = TryGetSpecialEdge(cell, side, rules_)) {
            Edge measured = *special;
            // SampleEdge needs segment lengths and gives no points without them. The rules are
            // read-only here, hence the copy.
            measured.UpdateLength();
            return PlacedOnSide(std::move(measured), side);
        }
        const Vec2i neighbour = cell + kEdgeDirections[side];
        if (!grid_.Contains(neighbour)) return PlacedOnSide(PuzzleTools::FlatEdge(), side);

        Edge shared = polygons_[grid_.IndexOf(neighbour)].edges[EdgeIndexInversed(side)];
        // No points means that the neighbour's side has not had its turn yet.
        if (shared.points.empty())
            return PlacedOnSide(presets_[random_.Range(0, static_cast<int>(presets_.size()))], side);
        // This goes from the neighbour's frame to this one: its left side at x = -0.5 becomes the
        // right side here, at x = 0.5. Reversing it keeps this ring clockwise too.
        PuzzleTools::Move(shared, kEdgeDirections[side]);
        PuzzleTools::ReverseOrder(shared);
        return shared;
    }

    Grid grid_;
    std::span<const Edge> presets_;
    std::span<const SpecialPuzzlePieceRule> rules_;
    Random random_;
    std::vector<Polygon> polygons_;
};

}  // namespace

PuzzleDataPackage ToPuzzleDataPackage(const PuzzleSettingsPackage& request) {
    return {request.puzzleTexture, FromPuzzleSettings(request.puzzleSettings, request.seed, request.puzzleId)};
}

std::shared_ptr<PuzzleData> FromPuzzleSettings(const PuzzleSettings& settings, int seed, std::string puzzleId) {
    // Must run before the id is moved away in the call below.
    const auto rules = BuildSpecialPieceRules(settings, seed, puzzleId);
    return FromEdgePresets(settings.rows, settings.columns, settings.edgeOptions, seed, std::move(puzzleId),
                           settings.id, rules);
}

std::shared_ptr<PuzzleData> FromEdgePresets(int rows, int columns, std::span<const Edge> edges, int seed,
                                            std::string puzzleId, std::string settingsId,
                                            std::span<const SpecialPuzzlePieceRule> specialPieceRules) {
    if (rows <= 0 || columns <= 0) return nullptr;
    const Stopwatch stopwatch;
    // Stands in for missing presets, so that the Cutter always has at least one to draw from.
    const Edge onlyFlat[] = {PuzzleTools::FlatEdge()};
    Cutter cutter({columns, rows}, edges.empty() ? onlyFlat : edges, specialPieceRules, seed);
    auto layout = std::make_shared<PuzzleData>(cutter.Cut(), rows, columns, std::move(puzzleId), std::move(settingsId));
    LogInfo("Generated puzzle data from settings in {} ms", stopwatch.ElapsedMilliseconds());
    return layout;
}

}  // namespace mosaria::PuzzleFactory
