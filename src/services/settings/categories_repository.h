#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "model/puzzle_settings.h"
#include "platform/render/texture.h"

namespace mosaria {

/// A piece-count preset, shared by every puzzle that offers it.
struct PuzzleSettingsObject {
    PuzzleSettings puzzleSettings;
};
using PuzzleSettingsPtr = std::shared_ptr<const PuzzleSettingsObject>;

/// A puzzle that comes with the game.
struct PuzzleInfoObject {
    std::string id;
    /// The picture; when null, the resource at `texturePath`, so that pictures nobody looks at take no memory.
    TexturePtr puzzleTexture;
    std::string texturePath;
    std::vector<PuzzleSettingsPtr> options;
    int seed = 0;
    /// A small version of the picture among the resources; may be empty.
    std::string thumbnailPath;

    /// With a new id and seed; null options are left out.
    static PuzzleInfoObject Create(TexturePtr texture, std::vector<PuzzleSettingsPtr> options);

    TexturePtr PuzzleTexture() const;
    /// For lists: the small version if there is one, else the picture.
    TexturePtr Thumbnail() const;
    /// Null when no option has that id.
    PuzzleSettingsPtr FindSettings(std::string_view settingsId) const;
    void ResetSeed();
    void ResetID();
};

struct CategoryObject {
    std::string Name;
    std::vector<PuzzleInfoObject> puzzles;
};

/// The built-in puzzles, by category.
struct CategoriesRepository {
    std::vector<CategoryObject> categories;

    const PuzzleInfoObject* FindPuzzleInfoById(std::string_view id) const;
    /// A random puzzle of a random category; null when there is nothing to draw from.
    const PuzzleInfoObject* GetRandomPuzzleInfoObject() const;
};

}  // namespace mosaria
