#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "model/puzzle_settings.h"

namespace mosaria::PuzzleFactory {

/// The preset's fixed special cells, then its random ones: those lie off the border, never touch another special
/// cell and use no shape twice.
std::vector<SpecialPuzzlePieceRule> BuildSpecialPieceRules(const PuzzleSettings& settings, int seed,
                                                           std::string_view puzzleId);

/// The usable edge that the first rule for `location` gives that side, or null.
const Edge* TryGetSpecialEdge(Vec2i location, int edgeIndex, std::span<const SpecialPuzzlePieceRule> rules);

/// A hash over the UTF-16 units of `value` that is the same everywhere and for ever.
std::int32_t StableStringHash(std::string_view value);
std::int32_t BuildRandomSpecialPieceSeed(int seed, std::string_view settingsId, std::string_view puzzleId);

}  // namespace mosaria::PuzzleFactory
