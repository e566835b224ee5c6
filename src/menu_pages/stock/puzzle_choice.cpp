/*
 * Finds out which pairs of puzzle and piece count can be offered, and starts the chosen one. A
 * choice comes either from an existing save or from a random draw among the options without a
 * save. It holds only pointers into the repository, and Package gathers from them what the
 * gameplay controller needs to start.
 */
#include "menu_pages/stock/puzzle_choice.h"

#include <deque>

#include <fmt/format.h>

#include "menu_pages/stock/gameplay_menu_controller.h"
#include "menu_pages/stock/puzzle_overlay.h"
#include "platform/core/random.h"
#include "services/save/save_game_service.h"
#include "ui_framework/menu/navigation.h"

namespace mosaria {
namespace {

std::deque<PuzzleChoice> UnsavedOptions(const PuzzleInfoObject& puzzle, std::span<const SavedGameData> saves) {
    std::deque<PuzzleChoice> choices;
    for (const PuzzleSettingsPtr& option : puzzle.options) {
        const auto isItsSave = [&](const SavedGameData& save) {
            return save.puzzleId == puzzle.id && save.settingsId == option->puzzleSettings.id;
        };
        // Both ids must match, so a save at one piece count leaves the puzzle's other counts on
        // offer. The pointers go to the repository's own objects, not to copies.
        if (std::ranges::none_of(saves, isItsSave)) choices.push_back({&puzzle, &option->puzzleSettings});
    }
    return choices;
}

}  // namespace

std::string PuzzleChoice::Label() const {
    return fmt::format("{}*{}", settings->columns, settings->rows);
}

PuzzleSettingsPackage PuzzleChoice::Package() const {
    return {.puzzleTexture = puzzle->PuzzleTexture(),
            .puzzleSettings = *settings,
            .seed = puzzle->seed,
            .puzzleId = puzzle->id};
}

void PuzzleChoice::Play(bool tryLoad) const {
    using Names = Settings::InternalAppSettings;
    auto* gameplay = MenuController::GetMenuController<GameplayMenuController>(Names::GameplayMenuControllerName());
    // Without the controller nothing is opened either, so the player stays on the current screen.
    if (!gameplay) return;
    OpenGameplay<PuzzleOverlay>();
    gameplay->StartPuzzle(Package(), tryLoad);
}

std::optional<SavedGameData> FindSavedGame(std::string_view puzzleId, std::string_view settingsId) {
    std::optional<SavedGameData> save = SaveGameService::LoadSavedGameData(puzzleId);
    // Saves are looked up by puzzle alone, so the piece count can only be compared after loading.
    if (save && save->settingsId != settingsId) save.reset();
    return save;
}

bool IsFinished(const SavedGameData& save) {
    constexpr int kWholePercent = 100;
    return save.lastPuzzleProgress >= kWholePercent;
}

std::optional<PuzzleChoice> ChoiceOfSave(const CategoriesRepository& repository, const SavedGameData& save) {
    const PuzzleInfoObject* puzzle = repository.FindPuzzleInfoById(save.puzzleId);
    // Covers two failures with one null: an unknown puzzle, and a known one without these
    // settings.
    const PuzzleSettingsPtr option = puzzle ? puzzle->FindSettings(save.settingsId) : nullptr;
    if (!option) return std::nullopt;
    return PuzzleChoice{puzzle, &option->puzzleSettings};
}

std::vector<PuzzleChoice> PickRandomChoices(const CategoriesRepository& repository,
                                            std::span<const SavedGameData> saves, int count) {
    // One queue for each puzzle with something left to offer. Empty queues are kept out here and
    // erased below, so front() has an element on every draw.
    std::vector<std::deque<PuzzleChoice>> puzzles;
    for (const CategoryObject& category : repository.categories)
        for (const PuzzleInfoObject& puzzle : category.puzzles)
            if (auto options = UnsavedOptions(puzzle, saves); !options.empty()) puzzles.push_back(std::move(options));

    std::vector<PuzzleChoice> picks;
    while (std::ssize(picks) < count && !puzzles.empty()) {
        // Draws a puzzle, not an option, so a puzzle with many piece counts is no likelier than
        // one with few. This relies on Range leaving out its upper bound: with 3 puzzles the index
        // is 0, 1 or 2. A puzzle can be drawn again, and then gives its next option.
        const auto drawn = puzzles.begin() + GameRandom().Range(0, static_cast<int>(puzzles.size()));
        picks.push_back(drawn->front());
        drawn->pop_front();
        // Erasing invalidates the iterator, so this has to be the last use of it in the round.
        if (drawn->empty()) puzzles.erase(drawn);
    }
    return picks;
}

}  // namespace mosaria
