/*
 * Finds built-in puzzles by id or at random, and loads their pictures when they are asked for.
 * Puzzle lookups return pointers into the repository's own vectors, so they hold only until those
 * vectors change. Create drops null options because FindSettings dereferences each one unchecked.
 */
#include "services/settings/categories_repository.h"

#include <limits>

#include "platform/core/random.h"

namespace mosaria {
namespace {

template <class T>
const T* PickAny(const std::vector<T>& items) {
    // Range leaves out its upper bound, so the size itself is never drawn; an empty list has no
    // index to draw and is caught first.
    return items.empty() ? nullptr : &items[GameRandom().Range(0, static_cast<int>(items.size()))];
}

}  // namespace

PuzzleInfoObject PuzzleInfoObject::Create(TexturePtr texture, std::vector<PuzzleSettingsPtr> options) {
    std::erase(options, nullptr);
    PuzzleInfoObject puzzle{.puzzleTexture = std::move(texture), .options = std::move(options)};
    puzzle.ResetSeed();
    puzzle.ResetID();
    return puzzle;
}

TexturePtr PuzzleInfoObject::PuzzleTexture() const {
    return puzzleTexture ? puzzleTexture : LoadTexture(texturePath, {.mipmaps = true});
}

TexturePtr PuzzleInfoObject::Thumbnail() const {
    return thumbnailPath.empty() ? PuzzleTexture() : LoadTexture(thumbnailPath, {.mipmaps = true});
}

PuzzleSettingsPtr PuzzleInfoObject::FindSettings(std::string_view settingsId) const {
    for (const PuzzleSettingsPtr& option : options)
        if (option->puzzleSettings.id == settingsId) return option;
    return nullptr;
}

void PuzzleInfoObject::ResetSeed() {
    seed = GameRandom().Range(0, std::numeric_limits<int>::max());
}

void PuzzleInfoObject::ResetID() {
    // A random (version 4) GUID.
    id = "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx";
    // No replacement digit is an x or a y, so the second test cannot hit what the first one wrote;
    // the 4 and the hyphens stay.
    for (char& digit : id) {
        if (digit == 'x') digit = "0123456789abcdef"[GameRandom().Range(0, 16)];
        if (digit == 'y') digit = "89ab"[GameRandom().Range(0, 4)];
    }
}

const PuzzleInfoObject* CategoriesRepository::FindPuzzleInfoById(std::string_view id) const {
    for (const CategoryObject& category : categories)
        for (const PuzzleInfoObject& puzzle : category.puzzles)
            if (puzzle.id == id) return &puzzle;
    return nullptr;
}

const PuzzleInfoObject* CategoriesRepository::GetRandomPuzzleInfoObject() const {
    // The category is drawn first, so a puzzle's chance depends on how many others share its
    // category.
    const CategoryObject* category = PickAny(categories);
    return category ? PickAny(category->puzzles) : nullptr;
}

}  // namespace mosaria
