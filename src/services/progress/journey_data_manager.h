#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>

#include "model/picture_item_view_data.h"
#include "platform/core/clock.h"
#include "platform/core/task.h"

namespace mosaria {

/// As a postcard shows it: "yyyy/MM/dd".
std::string PostcardDate(Date date);

/// The journey on offer, the player's progress in it and the postcards of all journeys. The two progress files are
/// read once a run; one that cannot be understood is set aside, and a fresh record takes its place.
class JourneyDataManager {
public:
    static constexpr int MaxLevel = 75;
    /// The completed puzzles that it takes to be let in.
    static constexpr int kPuzzlesToUnlock = 5;
    /// Takes null when no journey could be had.
    using JourneyLoaded = std::function<void(const JourneyData* journey, bool isNewJourney)>;

    static JourneyDataManager& Instance();
    /// Has the save service hand over the games of the journey modes, for the rest of the run.
    static void ConnectToSaves();
    /// 0 once the journey is open to the player.
    static int PuzzlesLeftToUnlock();

    /// The journey being shown, from the server or from the cache.
    std::optional<JourneyData> journeyData;
    std::optional<JourneyPopupData> journeyPopupData;
    /// The level items that the journey tab built for its map.
    JourneyInfo journeyInfo;
    /// The journey that they were built from. The server's answer may replace it while one of its levels is played.
    std::optional<std::int64_t> journeyInfoId;

    // These three start a request and return. It goes on whatever happens to the caller, so a callback must check
    // that its objects are still there.

    /// Fetches the journey and refreshes the cache. A journey is new when the cache held none or another.
    void GenerateJourneyDataWithCache(JourneyLoaded onNetworkLoaded, int retryCount);
    /// The same without the cache. When the server answers that no journey is on, nothing is called.
    void GenerateJourneyData(int retryCount, std::function<void(const JourneyData*)> onSuccess);
    /// Fetches the announcement and has its picture ready.
    void GetJourneyPopupData();

    static std::optional<JourneyData> GetCachedJourneyData();
    static void SaveJourneyDataToCache(const JourneyData& data);

    /// Null when there is neither a file nor a journey.
    const JourneySaveData* LoadJourneySave();
    /// Starts afresh, in memory, when the progress belongs to another journey.
    void CheckJourneyChange();
    /// Keeps the game in place of the last one. A finished game opens the next level. A game of a journey that has been
    /// replaced is dropped.
    void UpdateJourneySave(SavedGameData currentLevelSave);
    void SaveJourneySave(JourneySaveData data);

    /// The level to play next.
    int GetJourneyCurrentLevel(int defaultLevel = 1);
    /// That level's item in `journeyInfo`, or null; also when the items are those of a journey that has been replaced.
    PictureItemPtr GetNextLevelData();
    std::optional<SavedGameData> GetJourneyCurrentLevelSave();
    bool HasCurrentProgress();
    bool IsCompleted();

    const JourneyAwardLocalData& LoadJourneyAwardSave();
    /// Stamps `awardData` with today, the journey and the level just completed, and keeps it; unless it was won before.
    void UpdateJourneyAwardSave(JourneyAwardData& awardData);
    void SaveJourneyAward(JourneyAwardLocalData data);

    /// Whether to announce the journey now. A yes counts as a showing.
    bool IsJourneyPopupShow();

    static std::filesystem::path GetJourneyCachePath();
    static std::filesystem::path GetJourneySavePath();
    static std::filesystem::path GetJourneySaveAwardPath();

private:
    /// A record in memory, and what is known of its file.
    template <class Record>
    struct Stored {
        std::optional<Record> record;
        bool wasRead = false;
        /// The file could not be read and still has its name, so a write would destroy it.
        bool isInTheWay = false;

        void ReadOnce(const std::filesystem::path& file);
        void Write(const std::filesystem::path& file, Record data);
    };

    Routine FetchWithCache(JourneyLoaded onNetworkLoaded, int retryCount);
    Routine FetchWithoutCache(int retryCount, std::function<void(const JourneyData*)> onSuccess);
    Routine FetchAnnouncement();
    void Adopt(JourneyData journey);
    bool AreLevelItemsOutdated() const;

    Stored<JourneySaveData> journeySave_;
    Stored<JourneyAwardLocalData> journeyAwardLocal_;
    bool isShowed_ = false;
};

}  // namespace mosaria
