#include "services/save/game_files.h"

#include <algorithm>

#include "model/settings.h"
#include "platform/core/log.h"
#include "platform/io/files.h"
#include "platform/io/json.h"

namespace mosaria {
namespace {

namespace fs = std::filesystem;

bool IsJourneyName(std::string_view name) {
    using namespace Settings::GameData;
    return name == JourneyFolderPath || name == JourneyCurrentFile || name == JourneyCurrentAwardFile ||
           name == JourneyCacheFile;
}

bool WriteGame(const SavedGameData& game) {
    const fs::path file = SaveFile(game.puzzleId);
    const Status status = WriteJsonFile(file, game, JsonForm::Exact);
    if (status)
        LogInfo("Saved puzzle progress {} to {}", game.puzzleId, file.string());
    else
        LogError("SaveGame WriteAllText failed: {}\nPath:{}", status.Error().message, file.string());
    return static_cast<bool>(status);
}

/// `outcome` says what a file that stays means for the player.
bool RemoveOrLog(const fs::path& file, std::string_view outcome) {
    const Status status = RemoveFile(file);
    if (!status) LogError("SaveGameService: {}; {}", status.Error().message, outcome);
    return static_cast<bool>(status);
}

}  // namespace

fs::path SavedGamesFolder() {
    return DataFolder() / Settings::GameData::SaveFolderPath;
}

fs::path SaveFile(std::string_view id) {
    // So that a picture named as a journey file takes the place of neither that file nor another picture's.
    const bool isMarked = IsJourneyName(id) || id.starts_with('@');
    return SavedGamesFolder() / ((isMarked ? "@" : "") + SafeFileName(id));
}

void GameFiles::AddFormer(fs::path file, std::string id) {
    former_.insert_or_assign(std::move(file), std::move(id));
}

bool GameFiles::HasFormer(std::string_view id) const {
    return std::ranges::any_of(former_, [id](const auto& entry) { return entry.second == id; });
}

bool GameFiles::Write(const SavedGameData& game, const Games& games) {
    std::set<std::string, std::less<>> moving;
    return Write(game, games, moving);
}

bool GameFiles::Write(const SavedGameData& game, const Games& games, std::set<std::string, std::less<>>& moving) {
    const fs::path own = SaveFile(game.puzzleId);
    moving.insert(game.puzzleId);
    // A game that lies there under a former name moves first; one that has been deleted may go.
    if (const auto held = former_.find(own); held != former_.end() && games.contains(held->second)) {
        // Games that lie in one another's files make a ring, which a free name breaks.
        const std::string& other = held->second;
        const bool isFree = moving.contains(other) ? Park(own) : Write(games.find(other)->second, games, moving);
        if (!isFree) return false;
    }
    if (!WriteGame(game)) return false;
    former_.erase(own);
    RemoveFormer(game.puzzleId);
    return true;
}

void GameFiles::RemoveFormer(std::string_view id) {
    RemoveFormer(id, "an older copy of the game stays there, and is passed over");
}

void GameFiles::Remove(std::string_view id) {
    constexpr std::string_view kOutcome = "the deleted game may come back at the next start";
    if (const fs::path own = SaveFile(id); !former_.contains(own)) RemoveOrLog(own, kOutcome);
    RemoveFormer(id, kOutcome);
}

void GameFiles::RemoveFormer(std::string_view id, std::string_view outcome) {
    for (auto file = former_.begin(); file != former_.end();)
        // One that stays is tried again when the game is next written or deleted, and at the next start.
        if (file->second == id && RemoveOrLog(file->first, outcome))
            file = former_.erase(file);
        else
            ++file;
}

bool GameFiles::Park(const fs::path& file) {
    // Of the games' names only the empty id's is a "%" alone, and none ends in one; the folder hides none of them.
    fs::path parked = file;
    std::error_code error;
    do parked += "%";
    while (fs::exists(parked, error));
    if (const Status status = RenameFile(file, parked); !status) {
        LogError("SaveGameService: cannot move a game aside: {}", status.Error().message);
        return false;
    }
    auto held = former_.extract(file);
    held.key() = parked;
    former_.insert(std::move(held));
    return true;
}

}  // namespace mosaria
