#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "model/saved_app_data.h"

namespace mosaria {

/// The app record: diamonds, played pictures and unlocked collections. It is read on first use, and every change
/// writes it at once. When a write fails the change stays in memory, and goes out with the next one.
class SaveAppService {
public:
    /// A record that cannot be read is set aside under another name, and a fresh one takes its place.
    static void LoadSavedGameData();
    static void SaveAppData();

    /// A picture has one entry for each piece count played; these three look at the oldest.
    static std::optional<PlayedPuzzleData> GetPlayedGameByID(std::string_view pictureId);
    static bool IsPlayed(std::string_view pictureId);
    static bool IsFinish(std::string_view pictureId);

    /// All three list the oldest change first.
    static const std::vector<PlayedPuzzleData>& GetPlayedGameDataList();
    static std::vector<PlayedPuzzleData> GetFinishedGameDataList();
    static std::vector<PlayedPuzzleData> GetProgressGameDataList();

    /// Makes it the latest entry. An entry of the same picture and piece count takes over only the placed count.
    static void AddPlayedGame(PlayedPuzzleData played);
    /// Removes the picture's oldest entry, if `settingsId` is empty or that entry's.
    static void DeletePlayedGameData(std::string_view puzzleId, std::string_view settingsId);

    static std::vector<UnlockedCategoryData> GetUnlockCollectionsDataList();
    static bool IsUnlockCollection(int categoryId);
    static bool IsCategoryUnlocked(int categoryId) { return IsUnlockCollection(categoryId); }
    /// Does nothing for a collection that is unlocked already.
    static void AddUnlockCategory(UnlockedCategoryData collection);
    /// Pays its price and unlocks it in one write; one that is unlocked already costs nothing. False, and nothing
    /// changes, when there are too few diamonds.
    static bool BuyCollection(UnlockedCategoryData collection);

    static int GetDiamand();
    /// A gain counts twice during the lucky double. A price is negative, and the buyer checks the balance first.
    static void AddDiamand(int addCount);
    static void SetDiamand(int count);
    /// Tells the service, for the rest of the run, how to learn whether the lucky double is active.
    static void ConnectLuckyDouble(std::function<bool()> isActive);

    static bool HaveSaveFile(std::string_view fileName);
    /// Deletes the file and leaves the record in memory as it is.
    static void DeleteSavedGameData();
};

}  // namespace mosaria
