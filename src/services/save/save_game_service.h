#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "model/puzzle_snapshot.h"
#include "model/saved_app_data.h"

namespace mosaria {

/// Where the games of the journey modes go instead of into files of their own.
struct JourneySaves {
    std::function<bool()> hasJourneyData;
    std::function<void(SavedGameData)> updateJourneySave;
};

/// The puzzles in progress: one file for each picture, whatever its piece count, and a copy in memory.
class SaveGameService {
public:
    /// Reads all saved games, and gives each its own file name; for start-up.
    static void Init();
    /// Holds for the rest of the run.
    static void ConnectJourney(JourneySaves journey);

    /// Writes the game and records its progress in the app record, or hands a journey game to the journey.
    static void SaveGame(PuzzleSnapshot puzzle, int puzzleProgress);
    /// None also when the file cannot be read.
    static std::optional<SavedGameData> LoadSavedGameData(std::string_view id);
    /// The app record's entry for the picture, provided that its saved game can be loaded.
    static std::optional<PlayedPuzzleData> FindPlayedGame(std::string_view pictureId);
    static bool HaveSaveFile(std::string_view id);
    /// Also removes the picture's entry from the app record, as SaveAppService::DeletePlayedGameData does.
    static void DeleteSavedGameData(std::string_view puzzleId, std::string_view settingsId);

    /// Every readable file of the folder, read anew, but of a game that lies also under a former name only the newest
    /// copy. The journey's files come out as games without a puzzle id.
    static std::vector<SavedGameData> GetAllSavedGames();
    /// A file that is there and cannot be read is logged and left in place. Safe on any thread.
    static std::optional<SavedGameData> TryReadSavedGameData(const std::filesystem::path& filePath);
};

/// The progress that the app record shows: a piece in its cell counts whole, a loose one in a cluster half.
int PlacedCount(const SavedGameData& game);

}  // namespace mosaria
