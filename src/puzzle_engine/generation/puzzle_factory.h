#pragma once

#include <memory>
#include <span>
#include <string>

#include "model/picture_item_view_data.h"
#include "model/puzzle_settings.h"
#include "platform/render/texture.h"

namespace mosaria {

/// The request for a puzzle.
struct PuzzleSettingsPackage {
    TexturePtr puzzleTexture;
    PuzzleSettings puzzleSettings;
    int seed = 0;
    std::string puzzleId;
    /// Null for a puzzle that does not come from the picture lists.
    PictureItemPtr picItemData;
};

/// A layout and the picture that it cuts.
struct PuzzleDataPackage {
    TexturePtr puzzleTexture;
    /// Null when the preset has no cells; a board must not be started then.
    std::shared_ptr<PuzzleData> puzzleData;
};

/// Cuts puzzles. The same preset, seed and puzzle id give the same layout for ever, which saved games rely on; the
/// game's random generator is not touched.
namespace PuzzleFactory {

PuzzleDataPackage ToPuzzleDataPackage(const PuzzleSettingsPackage& request);

/// Both give null for a grid without cells. Without edge presets the pieces are square.
std::shared_ptr<PuzzleData> FromPuzzleSettings(const PuzzleSettings& settings, int seed, std::string puzzleId);
std::shared_ptr<PuzzleData> FromEdgePresets(int rows, int columns, std::span<const Edge> edges, int seed,
                                            std::string puzzleId, std::string settingsId,
                                            std::span<const SpecialPuzzlePieceRule> specialPieceRules);

}  // namespace PuzzleFactory
}  // namespace mosaria
