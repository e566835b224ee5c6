/*
 * Holds one record in memory and mirrors it to a JSON file. Methods that query or edit it go
 * through Record(), which loads it on first use, and an edit is made in place and ends in
 * SaveAppData(), which writes the whole record out. LoadSavedGameData() fills the store even when
 * reading fails, so the callers have a record to work on. The store also remembers a file that
 * could not be read, and no save goes ahead until that file is out of the way.
 */
#include "services/save/save_app_service.h"

#include <algorithm>
#include <limits>

#include "model/settings.h"
#include "platform/core/log.h"
#include "platform/core/run_state.h"
#include "platform/io/files.h"
#include "platform/io/json.h"

namespace mosaria {
namespace {

constexpr int kLuckyFactor = 2;

struct AppStore {
    // Empty until the first load. LoadSavedGameData() fills it on both its paths, so Record() may
    // dereference it without a test.
    std::optional<SavedAppData> record;
    /// The file could not be read and still has its name, so a save would destroy it.
    bool isFileUnread = false;
    std::function<bool()> isLuckyDoubleActive;
};

std::filesystem::path RecordFile() {
    return DataFolder() / Settings::GameData::AppDataFolderPath / Settings::GameData::AppDataFileName;
}

// A missing file, an empty one and a JSON null each give a default record. Any other read error
// and any parse error come back as a failure, which makes the caller put the file aside.
Result<SavedAppData> ReadRecord() {
    const auto text = ReadFile(RecordFile());
    if (!text && text.Error().code != std::errc::no_such_file_or_directory) return text.Error();
    if (!text || text->empty()) return SavedAppData{};
    const auto record = FromJson<std::optional<SavedAppData>>(*text, JsonForm::Exact);
    if (!record) return record.Error();
    return record->value_or(SavedAppData{});
}

// The flag falls only once the file has been moved or is no longer there. When the move fails it
// stays set, so SaveAppData() writes nothing and the next save tries again.
Status SetUnreadFileAside(AppStore& store) {
    if (store.isFileUnread && FileExists(RecordFile())) {
        const auto aside = SetAside(RecordFile());
        if (!aside) return aside.Error();
        LogWarning("The unreadable app record is kept as {}", aside->string());
    }
    store.isFileUnread = false;
    return {};
}

SavedAppData& Record() {
    AppStore& store = PerRun<AppStore>();
    if (!store.record) SaveAppService::LoadSavedGameData();
    return *store.record;
}

std::vector<PlayedPuzzleData> PlayedGames(bool finished) {
    std::vector<PlayedPuzzleData> games = Record().PlayedPuzzleDatas;
    std::erase_if(games, [&](const PlayedPuzzleData& game) { return game.IsFinished() != finished; });
    return games;
}

}  // namespace

void SaveAppService::LoadSavedGameData() {
    AppStore& store = PerRun<AppStore>();
    auto record = ReadRecord();
    store.isFileUnread = !record;
    if (record) {
        store.record = *std::move(record);
        return;
    }
    store.record.emplace();
    LogError("LoadSavedGameData Error: {}", record.Error().message);
    if (const Status status = SetUnreadFileAside(store); !status) LogError("{}", status.Error().message);
}

void SaveAppService::SaveAppData() {
    // Must come before the flag is looked at: Record() may load the file here for the first time,
    // and only that load tells whether it is unread.
    const std::string json = ToJson(Record(), JsonForm::Exact);
    Status status = SetUnreadFileAside(PerRun<AppStore>());
    if (status) status = WriteFile(RecordFile(), json);
    if (status)
        LogInfo("Saved puzzle AppData to {}", RecordFile().string());
    else
        LogError("SaveAppData failed: {}", status.Error().message);
}

// The first match is the oldest, since AddPlayedGame() keeps the latest change at the end.
std::optional<PlayedPuzzleData> SaveAppService::GetPlayedGameByID(std::string_view pictureId) {
    const auto& games = Record().PlayedPuzzleDatas;
    const auto game = std::ranges::find(games, pictureId, &PlayedPuzzleData::PuzzleId);
    return game == games.end() ? std::nullopt : std::optional(*game);
}

bool SaveAppService::IsPlayed(std::string_view pictureId) {
    return GetPlayedGameByID(pictureId).has_value();
}

bool SaveAppService::IsFinish(std::string_view pictureId) {
    const auto game = GetPlayedGameByID(pictureId);
    return game && game->IsFinished();
}

const std::vector<PlayedPuzzleData>& SaveAppService::GetPlayedGameDataList() {
    return Record().PlayedPuzzleDatas;
}

std::vector<PlayedPuzzleData> SaveAppService::GetFinishedGameDataList() {
    return PlayedGames(/*finished=*/true);
}

std::vector<PlayedPuzzleData> SaveAppService::GetProgressGameDataList() {
    return PlayedGames(/*finished=*/false);
}

void SaveAppService::AddPlayedGame(PlayedPuzzleData played) {
    auto& games = Record().PlayedPuzzleDatas;
    const auto earlier = std::ranges::find_if(games, [&](const PlayedPuzzleData& game) {
        return game.PuzzleId == played.PuzzleId && game.TotalCount == played.TotalCount;
    });
    if (earlier == games.end()) {
        games.push_back(std::move(played));
    } else {
        earlier->PlacedCount = played.PlacedCount;
        // Moves the entry to the end and keeps the order of the rest: with A, B, C and a change to
        // B the list becomes A, C, B.
        std::rotate(earlier, earlier + 1, games.end());
    }
    SaveAppData();
}

void SaveAppService::DeletePlayedGameData(std::string_view puzzleId, std::string_view settingsId) {
    auto& games = Record().PlayedPuzzleDatas;
    if (const auto game = std::ranges::find(games, puzzleId, &PlayedPuzzleData::PuzzleId); game != games.end()) {
        if (!settingsId.empty() && settingsId != game->SettingsId) return;
        games.erase(game);
    }
    SaveAppData();
}

std::vector<UnlockedCategoryData> SaveAppService::GetUnlockCollectionsDataList() {
    return Record().UnlockedCategoryDatas;
}

bool SaveAppService::IsUnlockCollection(int categoryId) {
    return std::ranges::count(Record().UnlockedCategoryDatas, categoryId, &UnlockedCategoryData::CategoryId) > 0;
}

void SaveAppService::AddUnlockCategory(UnlockedCategoryData collection) {
    if (IsUnlockCollection(collection.CategoryId)) return;
    Record().UnlockedCategoryDatas.push_back(std::move(collection));
    SaveAppData();
}

bool SaveAppService::BuyCollection(UnlockedCategoryData collection) {
    if (IsUnlockCollection(collection.CategoryId)) return true;
    if (GetDiamand() < collection.Diamond) return false;
    // Counts a negative price as zero, so that a purchase cannot add diamonds. This changes memory
    // only; AddUnlockCategory() then writes the new balance and the collection together.
    Record().Diamand -= std::max(collection.Diamond, 0);
    AddUnlockCategory(std::move(collection));
    return true;
}

int SaveAppService::GetDiamand() {
    return Record().Diamand;
}

void SaveAppService::AddDiamand(int addCount) {
    using Limits = std::numeric_limits<int>;
    const auto& isLucky = PerRun<AppStore>().isLuckyDoubleActive;
    // Only a gain is doubled: from a balance of 100, adding 30 during the lucky double gives 160,
    // while adding -30 gives 70 either way. The 64-bit factor makes the sum below 64-bit too, so
    // it can be clamped to the range of int instead of overflowing.
    const std::int64_t factor = addCount > 0 && isLucky && isLucky() ? kLuckyFactor : 1;
    SetDiamand(
        static_cast<int>(std::clamp<std::int64_t>(GetDiamand() + factor * addCount, Limits::min(), Limits::max())));
}

void SaveAppService::SetDiamand(int count) {
    Record().Diamand = count;
    SaveAppData();
}

void SaveAppService::ConnectLuckyDouble(std::function<bool()> isActive) {
    PerRun<AppStore>().isLuckyDoubleActive = std::move(isActive);
}

bool SaveAppService::HaveSaveFile(std::string_view fileName) {
    return FileExists(RecordFile().replace_filename(SafeFileName(fileName)));
}

// The next SaveAppData() writes the file again from the record in memory.
void SaveAppService::DeleteSavedGameData() {
    if (const Status status = RemoveFile(RecordFile()); !status) LogError("{}", status.Error().message);
}

}  // namespace mosaria
