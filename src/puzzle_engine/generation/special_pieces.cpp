/*
 * Decides which cells get special shapes and looks up the edges that they prescribe. Fixed rules
 * are copied first; random ones are then drawn with a generator seeded from the puzzle's seed and
 * both ids, apart from the one that cuts the edges. The order of candidates, shapes and draws is
 * part of the result, so changing it changes existing layouts.
 */
#include "puzzle_engine/generation/special_pieces.h"

#include <algorithm>
#include <bit>

#include "platform/core/random.h"

namespace mosaria::PuzzleFactory {
namespace {

/// Bytes that are not UTF-8 still give some fixed result.
std::u16string ToUtf16(std::string_view text) {
    std::u16string units;
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at++]);
        // The count of leading one bits is the length of the sequence, or 0 for ASCII. Bytes C3 A9
        // give length 2, then 3 << 6 | 0x29 = 0xE9.
        const int length = std::countl_one(lead);
        char32_t code = lead & (0x7F >> length);
        for (int byte = 1; byte < length && at < text.size(); ++byte) code = code << 6 | (text[at++] & 0x3F);
        // Larger codes need two units. 0xD7C0 is 0xD800 less 0x40, which takes off the 0x10000
        // offset: U+1F600 becomes D83D and DE00.
        if (code > 0xFFFF) {
            units += static_cast<char16_t>(0xD7C0 + (code >> 10));
            code = 0xDC00 + (code & 0x3FF);
        }
        units += static_cast<char16_t>(code);
    }
    return units;
}

// Clears the 3 by 3 block around the cell, itself included, so later draws can neither repeat it
// nor touch it at a corner.
void RemoveNeighbourCandidateLocations(std::vector<Vec2i>& candidates, Vec2i taken) {
    std::erase_if(candidates,
                  [&](Vec2i cell) { return std::abs(cell.x - taken.x) <= 1 && std::abs(cell.y - taken.y) <= 1; });
}

std::vector<Vec2i> BuildRandomSpecialPieceCandidateLocations(const PuzzleSettings& settings) {
    // The border is left out only where something remains inside it. A grid of 4 columns and 3
    // rows offers columns 1 and 2 of row 1; one with 2 columns offers both.
    const Vec2i border{settings.columns > 2 ? 1 : 0, settings.rows > 2 ? 1 : 0};
    std::vector<Vec2i> candidates;
    for (int row = border.y; row < settings.rows - border.y; ++row)
        for (int column = border.x; column < settings.columns - border.x; ++column)
            candidates.emplace_back(column, row);
    for (const auto& rule : settings.specialPieceRules) RemoveNeighbourCandidateLocations(candidates, {rule.x, rule.y});
    return candidates;
}

template <class T>
int DrawIndex(Random& random, const std::vector<T>& items) {
    // The list must not be empty; the drawing loop checks this before each round.
    return random.Range(0, static_cast<int>(items.size()));
}

}  // namespace

std::vector<SpecialPuzzlePieceRule> BuildSpecialPieceRules(const PuzzleSettings& settings, int seed,
                                                           std::string_view puzzleId) {
    std::vector<SpecialPuzzlePieceRule> rules = settings.specialPieceRules;
    if (!settings.enableRandomSpecialPieces) return rules;

    std::vector<Vec2i> candidates = BuildRandomSpecialPieceCandidateLocations(settings);
    std::vector<SpecialPuzzlePieceRule> shapes = settings.randomSpecialPieceShapes;
    Random random(static_cast<std::uint32_t>(BuildRandomSpecialPieceSeed(seed, settings.id, puzzleId)));
    // An interval of zero or less would break the division below, so it counts as 1.
    const int interval = std::max(1, settings.randomSpecialPieceInterval);
    // Rounds up: 100 pieces at an interval of 30 want 4. Fewer are placed if cells or shapes run
    // out first.
    int wanted = (settings.PieceCount() + interval - 1) / interval;
    for (; wanted > 0 && !candidates.empty() && !shapes.empty(); --wanted) {
        const Vec2i cell = candidates[DrawIndex(random, candidates)];
        RemoveNeighbourCandidateLocations(candidates, cell);
        // The cell is drawn before the shape. The shape's edges are moved out before it is erased,
        // and only from the local copy, so the settings stay whole.
        const auto shape = shapes.begin() + DrawIndex(random, shapes);
        rules.push_back({cell.x, cell.y, std::move(shape->edges)});
        shapes.erase(shape);
    }
    return rules;
}

const Edge* TryGetSpecialEdge(Vec2i location, int edgeIndex, std::span<const SpecialPuzzlePieceRule> rules) {
    const auto rule = std::ranges::find(rules, location, [](const auto& each) { return Vec2i(each.x, each.y); });
    const Edge* edge = rule == rules.end() ? nullptr : rule->TryGetEdge(edgeIndex);
    // An edge needs two points to be a curve; with fewer it counts as absent, and the side is cut
    // like an ordinary one.
    return edge && edge->points.size() >= 2 ? edge : nullptr;
}

std::int32_t StableStringHash(std::string_view value) {
    if (value.empty()) return 0;
    // Unsigned, so that overflow wraps instead of being undefined. "A" gives 23 * 31 + 65 = 778.
    std::uint32_t hash = 23;
    for (const char16_t unit : ToUtf16(value)) hash = hash * 31 + unit;
    return static_cast<std::int32_t>(hash);
}

std::int32_t BuildRandomSpecialPieceSeed(int seed, std::string_view settingsId, std::string_view puzzleId) {
    auto mixed = static_cast<std::uint32_t>(seed);
    // Multiplying between the parts makes their order count, so swapping the two ids generally
    // gives another seed.
    for (const std::int32_t part : {StableStringHash(settingsId), StableStringHash(puzzleId), 0x5F3759DF})
        mixed = (mixed * 397) ^ static_cast<std::uint32_t>(part);
    return static_cast<std::int32_t>(mixed);
}

}  // namespace mosaria::PuzzleFactory
