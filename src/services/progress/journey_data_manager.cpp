/*
 * Fetches the current journey, keeps a copy in a cache file, and tracks the player's level, last
 * game and won awards in two further files. A fetch retries failures, sets journeyData through
 * Adopt and then calls back. Progress is read through LoadJourneySave, which reads the file at
 * most once and starts again at level 1 when journeyData has another id, so journeyData must be
 * set before progress can follow it. Changes are made on a copy and handed to Stored, which
 * updates memory and then the file.
 */
#include "services/progress/journey_data_manager.h"

#include <algorithm>

#include "model/settings.h"
#include "platform/core/clock.h"
#include "platform/core/log.h"
#include "platform/core/routine.h"
#include "platform/core/run_state.h"
#include "platform/io/files.h"
#include "platform/io/json.h"
#include "platform/io/preferences.h"
#include "services/content/net_data_manager.h"
#include "services/media/texture_service.h"
#include "services/save/save_game_service.h"
#include "services/settings/shared_preferences.h"

namespace mosaria {
namespace {

namespace fs = std::filesystem;

constexpr double kRetryPause = 0.4;
constexpr int kFinishedPercent = 100;
constexpr int kMostAnnouncements = 3;

constexpr std::string_view kAnnouncedIdKey = "journey_popupshow_id";
constexpr std::string_view kAnnouncementCountKey = "journey_popupshow_times";

fs::path InSaveFolder(std::string_view name) {
    return DataFolder() / Settings::GameData::SaveFolderPath / name;
}

// A missing file is a success, so there is nothing to stop a write that follows.
Status MoveOutOfTheWay(const fs::path& file) {
    if (!FileExists(file)) return {};
    const auto aside = SetAside(file);
    if (!aside) return aside.Error();
    LogWarning("An unreadable journey file is kept as {}", aside->string());
    return {};
}

/// A journey without levels counts as none.
Task<ContentResult<JourneyData>> FetchJourney(int retryCount) {
    // A retryCount of 2 allows up to three requests, with a pause before each repeat; zero or less
    // allows one. Only failures are repeated: a successful answer without a journey is final.
    for (;; --retryCount) {
        auto request = NetDataManager::Instance().GetJourneyData();
        ContentResult<JourneyData> answer = co_await request;
        if (!answer.ok && retryCount > 0) {
            co_await Seconds(kRetryPause);
            continue;
        }
        if (!answer.ok) LogError("Fail: {}", answer.message);
        if (answer.data && !answer.data->journeyDatas) answer.data.reset();
        co_return answer;
    }
}

}  // namespace

std::string PostcardDate(Date date) {
    std::string text = FormatDate(date);
    std::ranges::replace(text, '-', '/');
    return text;
}

// Marks the file as read before trying, so a failure is not repeated at each call. A missing file
// leaves the record empty. An unreadable one is set aside, and isInTheWay is set only if that
// fails.
template <class Record>
void JourneyDataManager::Stored<Record>::ReadOnce(const fs::path& file) {
    if (std::exchange(wasRead, true) || !FileExists(file)) return;
    if (auto read = ReadJsonFile<Record>(file, JsonForm::Exact))
        record = *std::move(read);
    else
        isInTheWay = !MoveOutOfTheWay(file);
}

// Reads first, because a file not yet looked at may be unreadable and must be set aside before it
// is overwritten. If it cannot be moved, the write is skipped and the next call tries the move
// again. The new record is held in memory whatever becomes of the file.
template <class Record>
void JourneyDataManager::Stored<Record>::Write(const fs::path& file, Record data) {
    ReadOnce(file);
    record = std::move(data);
    Status status = isInTheWay ? MoveOutOfTheWay(file) : Status{};
    isInTheWay = !status;
    if (status) status = WriteJsonFile(file, *record, JsonForm::Exact);
    if (!status) LogError("SaveJourneySave failed: {}", status.Error().message);
}

JourneyDataManager& JourneyDataManager::Instance() {
    return PerRun<JourneyDataManager>();
}

// Each callback looks the manager up when it is called, so none of them holds a pointer to it.
void JourneyDataManager::ConnectToSaves() {
    SaveGameService::ConnectJourney(
        {.hasJourneyData = [] { return Instance().journeyData.has_value(); },
         .updateJourneySave = [](SavedGameData game) { Instance().UpdateJourneySave(std::move(game)); }});
}

// With 3 puzzles completed this gives 2, and with 5 or more it gives 0.
int JourneyDataManager::PuzzlesLeftToUnlock() {
    return kPuzzlesToUnlock - std::clamp(CompletedPuzzleCount(), 0, kPuzzlesToUnlock);
}

void JourneyDataManager::GenerateJourneyDataWithCache(JourneyLoaded onNetworkLoaded, int retryCount) {
    Spawn(RunOwner(), FetchWithCache(std::move(onNetworkLoaded), retryCount));
}

void JourneyDataManager::GenerateJourneyData(int retryCount, std::function<void(const JourneyData*)> onSuccess) {
    Spawn(RunOwner(), FetchWithoutCache(retryCount, std::move(onSuccess)));
}

void JourneyDataManager::GetJourneyPopupData() {
    Spawn(RunOwner(), FetchAnnouncement());
}

Routine JourneyDataManager::FetchWithCache(JourneyLoaded onNetworkLoaded, int retryCount) {
    auto answer = co_await FetchJourney(retryCount);
    // A failed request and an answer without a journey look the same to the caller here, and
    // journeyData keeps what it had.
    if (!answer.data) {
        onNetworkLoaded(nullptr, /*isNewJourney=*/false);
        co_return;
    }
    // The cache must be read before it is overwritten below, or the journey would be compared with
    // itself and never count as new.
    const auto cached = GetCachedJourneyData();
    const bool isNewJourney = !cached || cached->journeyId != answer.data->journeyId;
    SaveJourneyDataToCache(*answer.data);
    Adopt(*std::move(answer.data));
    onNetworkLoaded(&*journeyData, isNewJourney);
}

Routine JourneyDataManager::FetchWithoutCache(int retryCount, std::function<void(const JourneyData*)> onSuccess) {
    auto answer = co_await FetchJourney(retryCount);
    if (!answer.ok) {
        onSuccess(nullptr);
    } else if (answer.data) {
        Adopt(*std::move(answer.data));
        onSuccess(&*journeyData);
    }
}

Routine JourneyDataManager::FetchAnnouncement() {
    auto request = NetDataManager::Instance().GetJourneyPopupData();
    auto answer = co_await request;
    if (!answer.ok) {
        LogError("Failed to get journey popup data: {}", answer.message);
        co_return;
    }
    // A successful answer without an announcement clears the earlier one; a failed request leaves
    // it.
    journeyPopupData = std::move(answer.data);
    if (TextureService* textures = TextureService::Instance(); textures && journeyPopupData)
        textures->RequestTexture(journeyPopupData->headPicUrl, TextureService::kFullSize);
}

// journeyData has to be set first, since LoadJourneySave compares the saved progress with it.
void JourneyDataManager::Adopt(JourneyData journey) {
    journeyData = std::move(journey);
    LoadJourneySave();
}

bool JourneyDataManager::AreLevelItemsOutdated() const {
    return journeyData && journeyInfoId && *journeyInfoId != journeyData->journeyId;
}

// A missing or unreadable cache gives none, which FetchWithCache takes as a new journey.
std::optional<JourneyData> JourneyDataManager::GetCachedJourneyData() {
    if (!FileExists(GetJourneyCachePath())) return std::nullopt;
    auto cached = ReadJsonFile<JourneyData>(GetJourneyCachePath(), JsonForm::Exact);
    if (cached) return *std::move(cached);
    LogError("Failed to load cached journey data: {}", cached.Error().message);
    return std::nullopt;
}

void JourneyDataManager::SaveJourneyDataToCache(const JourneyData& data) {
    if (const Status status = WriteJsonFile(GetJourneyCachePath(), data, JsonForm::Exact); !status)
        LogError("Failed to save journey data to cache: {}", status.Error().message);
}

// The pointer leads to the manager's own record, which a later load or save may overwrite, so copy
// what has to outlast that.
const JourneySaveData* JourneyDataManager::LoadJourneySave() {
    CheckJourneyChange();
    return journeySave_.record ? &*journeySave_.record : nullptr;
}

void JourneyDataManager::CheckJourneyChange() {
    journeySave_.ReadOnce(GetJourneySavePath());
    std::optional<JourneySaveData>& progress = journeySave_.record;
    // Progress at level 20 of journey 3 becomes level 1 of journey 4 once that is the current one.
    // The file keeps the old progress until the next save. Without journeyData there is nothing to
    // compare with, and the stored progress stands.
    if (journeyData && (!progress || progress->journeyId != journeyData->journeyId))
        progress = JourneySaveData{.journeyCurrentLevel = 1, .journeyId = journeyData->journeyId};
}

void JourneyDataManager::UpdateJourneySave(SavedGameData currentLevelSave) {
    // LoadJourneySave follows the new journey, so a game from the old one would otherwise be
    // stored as its progress.
    if (AreLevelItemsOutdated()) return;
    const JourneySaveData* earlier = LoadJourneySave();
    JourneySaveData progress = earlier ? *earlier : JourneySaveData{};
    // Finishing level 7 at 100 percent moves the player to level 8, while at 99 the level stays.
    // The finished game is stored too, but its level no longer matches, so
    // GetJourneyCurrentLevelSave does not return it.
    if (currentLevelSave.lastPuzzleProgress >= kFinishedPercent)
        progress.journeyCurrentLevel = currentLevelSave.journeyLevel + 1;
    currentLevelSave.journeyId = progress.journeyId;
    progress.savedGameData = std::move(currentLevelSave);
    SaveJourneySave(std::move(progress));
}

void JourneyDataManager::SaveJourneySave(JourneySaveData data) {
    journeySave_.Write(GetJourneySavePath(), std::move(data));
}

int JourneyDataManager::GetJourneyCurrentLevel(int defaultLevel) {
    const JourneySaveData* progress = LoadJourneySave();
    // A stored level of zero or less counts as no level.
    return progress && progress->journeyCurrentLevel > 0 ? progress->journeyCurrentLevel : defaultLevel;
}

PictureItemPtr JourneyDataManager::GetNextLevelData() {
    if (AreLevelItemsOutdated()) return nullptr;
    const auto& items = journeyInfo.journeyItemDatas;
    // The search goes by level number, not by position, and needs the items to carry their
    // mJourneyItemData.
    const auto next = std::ranges::find(items, GetJourneyCurrentLevel(), [](const PictureItemPtr& item) {
        return item->mJourneyItemData->LevelData.level;
    });
    return next == items.end() ? nullptr : *next;
}

std::optional<SavedGameData> JourneyDataManager::GetJourneyCurrentLevelSave() {
    const JourneySaveData* progress = LoadJourneySave();
    if (!progress || !progress->savedGameData) return std::nullopt;
    return progress->savedGameData->journeyLevel == progress->journeyCurrentLevel ? progress->savedGameData
                                                                                  : std::nullopt;
}

bool JourneyDataManager::HasCurrentProgress() {
    const JourneySaveData* progress = LoadJourneySave();
    return progress && progress->savedGameData && progress->savedGameData->journeyLevel == GetJourneyCurrentLevel();
}

// Finishing level 75 moves the level to 76, which is how a completed journey is recognised.
bool JourneyDataManager::IsCompleted() {
    return GetJourneyCurrentLevel() > MaxLevel;
}

// Without a stored record an empty one is created in memory, so there is something to refer to;
// the file is not written.
const JourneyAwardLocalData& JourneyDataManager::LoadJourneyAwardSave() {
    journeyAwardLocal_.ReadOnce(GetJourneySaveAwardPath());
    return journeyAwardLocal_.record ? *journeyAwardLocal_.record : journeyAwardLocal_.record.emplace();
}

void JourneyDataManager::UpdateJourneyAwardSave(JourneyAwardData& awardData) {
    JourneyAwardLocalData won = LoadJourneyAwardSave();
    // An award already won leaves both awardData and the file untouched.
    if (std::ranges::count(won.journeyAwardDatas, awardData.awardId, &JourneyAwardData::awardId) > 0) return;
    awardData.completeTime = PostcardDate(Today());
    if (journeyData) {
        awardData.journeyName = journeyData->journeyName;
        awardData.journeyId = journeyData->journeyId;
        // The finished game has been saved by now, which moved the level on.
        awardData.level = GetJourneyCurrentLevel() - 1;
    }
    won.journeyAwardDatas.push_back(awardData);
    SaveJourneyAward(std::move(won));
}

void JourneyDataManager::SaveJourneyAward(JourneyAwardLocalData data) {
    journeyAwardLocal_.Write(GetJourneySaveAwardPath(), std::move(data));
}

bool JourneyDataManager::IsJourneyPopupShow() {
    if (isShowed_ || !journeyPopupData || PuzzlesLeftToUnlock() > 0) return false;
    const JourneySaveData* progress = LoadJourneySave();
    // Progress past level 1 in the announced journey rules the announcement out; level 1, or
    // progress in another journey, does not.
    if (progress && progress->journeyId == journeyPopupData->journeyId && progress->journeyCurrentLevel > 1)
        return false;

    const std::string id = std::to_string(journeyPopupData->journeyId);
    const int showings = Prefs().GetInt(kAnnouncementCountKey);
    if (Prefs().GetString(kAnnouncedIdKey) == id && showings >= kMostAnnouncements) return false;
    Prefs().SetString(kAnnouncedIdKey, id);
    Prefs().SetInt(kAnnouncementCountKey, showings + 1);
    // Makes later calls on this manager return false.
    isShowed_ = true;
    return true;
}

fs::path JourneyDataManager::GetJourneyCachePath() {
    return InSaveFolder(Settings::GameData::JourneyCacheFile);
}

fs::path JourneyDataManager::GetJourneySavePath() {
    return InSaveFolder(Settings::GameData::JourneyCurrentFile);
}

fs::path JourneyDataManager::GetJourneySaveAwardPath() {
    return InSaveFolder(Settings::GameData::JourneyCurrentAwardFile);
}

}  // namespace mosaria
