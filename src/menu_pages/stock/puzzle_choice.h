#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "model/saved_game_data.h"
#include "puzzle_engine/generation/puzzle_factory.h"
#include "services/settings/categories_repository.h"

namespace mosaria {

/// A built-in puzzle at one of its piece counts. The repository keeps both alive.
struct PuzzleChoice {
    const PuzzleInfoObject* puzzle = nullptr;
    const PuzzleSettings* settings = nullptr;

    /// Such as "6*6".
    std::string Label() const;
    PuzzleSettingsPackage Package() const;
    /// Slides the gameplay canvas in and starts the puzzle there.
    void Play(bool tryLoad) const;
};

/// The puzzle's saved game, unless that was made at another piece count.
std::optional<SavedGameData> FindSavedGame(std::string_view puzzleId, std::string_view settingsId);

/// Only the main front end keeps such saves: they are its record of the pictures finished.
bool IsFinished(const SavedGameData& save);

/// None for a save of another picture, or of a piece count that its puzzle does not offer.
std::optional<PuzzleChoice> ChoiceOfSave(const CategoriesRepository& repository, const SavedGameData& save);

/// Up to `count` different choices that have no save. Puzzles are drawn at random, and each gives its options in order.
std::vector<PuzzleChoice> PickRandomChoices(const CategoriesRepository& repository,
                                            std::span<const SavedGameData> saves, int count);

}  // namespace mosaria
