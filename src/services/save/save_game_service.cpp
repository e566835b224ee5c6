/*
 * Keeps the saved games both in a map in memory and as JSON files in one folder. Init() reads the
 * folder, takes the newest copy of each game into the map and has GameFiles move what lies under
 * former names. After that SaveGame() updates the map, the file and the app record in turn, and
 * LoadSavedGameData() asks the map before the disk. GameFiles::Write() uses the same map to tell
 * which games still exist, so the map and the files have to change together. Games that belong to
 * a journey bypass all of these and go to the connected callback.
 */
#include "services/save/save_game_service.h"

#include <algorithm>
#include <map>
#include <set>
#include <tuple>

#include "model/game_type.h"
#include "platform/core/jobs.h"
#include "platform/core/log.h"
#include "platform/core/run_state.h"
#include "platform/io/files.h"
#include "platform/io/json.h"
#include "services/save/game_files.h"
#include "services/save/save_app_service.h"

namespace mosaria {
namespace {

namespace fs = std::filesystem;

struct GameStore {
    GameFiles::Games savedGameDataDictionary;
    GameFiles files;
    JourneySaves journey;
};

auto& Games() {
    return PerRun<GameStore>().savedGameDataDictionary;
}

GameFiles& Files() {
    return PerRun<GameStore>().files;
}

void LogUnreadable(const fs::path& file, const Failure& failure) {
    const char* what = "Unexpected exception";
    if (failure.code == std::errc::permission_denied)
        what = "Access denied";
    else if (failure.code)
        what = "IO exception";
    LogError("SaveGameService: {} when reading save file. Path: {}\n{}", what, file.string(), failure.message);
}

// A journey mode alone is not enough: with no callback connected, or no journey data at hand, the
// game is saved like a normal one.
bool BelongsToJourney() {
    const JourneySaves& journey = PerRun<GameStore>().journey;
    return GameState::CurrentGameType() != GameType::NormalGame && journey.hasJourneyData && journey.hasJourneyData();
}

PlayedPuzzleData PlayedEntry(const PuzzleSnapshot& puzzle) {
    // Stands in for a missing picture, so that the entry takes default values for the picture's
    // fields.
    const BasePictureItemViewData none;
    const BasePictureItemViewData& picture = puzzle.picture ? *puzzle.picture : none;
    return {.PuzzleId = puzzle.game.puzzleId,
            .SettingsId = puzzle.game.settingsId,
            .PlacedCount = PlacedCount(puzzle.game),
            .PictureURL = puzzle.game.pictureURL,
            .TotalCount = puzzle.totalCount,
            .PictureType = picture.PictureType(),
            .CategoryId = picture.CategoryID(),
            .PictureSource = picture.PictureSource()};
}

struct FoundGame {
    fs::path file;
    /// When the file was last written.
    fs::file_time_type written;
    SavedGameData game;
};

/// The oldest time for a file whose time cannot be read, which then loses to every copy that can be.
fs::file_time_type WrittenAt(const fs::path& file) {
    std::error_code error;
    const fs::file_time_type written = fs::last_write_time(file, error);
    return error ? fs::file_time_type::min() : written;
}

std::vector<FoundGame> ReadSaveFolder() {
    std::error_code ignored;  // A folder that cannot be made holds no games, and the first save reports it.
    fs::create_directories(SavedGamesFolder(), ignored);
    const std::vector<fs::path> files = ListFiles(SavedGamesFolder());
    // One slot for each file lets the jobs write to separate elements without a lock. The loop
    // below then gathers the readable ones in the order of the file list.
    std::vector<std::optional<SavedGameData>> read(files.size());
    std::vector<fs::file_time_type> written(files.size());
    ParallelFor(static_cast<int>(files.size()), [&](int i) {
        written[i] = WrittenAt(files[i]);
        read[i] = SaveGameService::TryReadSavedGameData(files[i]);
    });

    std::vector<FoundGame> found;
    for (std::size_t i = 0; i < files.size(); ++i)
        if (read[i]) found.push_back({files[i], written[i], *std::move(read[i])});
    return found;
}

/// The copy to keep of a game found in several files: the one written last, and of two written at the same moment the
/// one under its own name. The save time cannot tell which is newer, as it is the time played: a game started over
/// has played less than the copy of the game before it.
bool IsOlder(const FoundGame& copy, const FoundGame& other) {
    // Compares the time first, then false before true, so that the own name wins a tie, and last
    // the path. The path leaves no two files equal; without it two former copies of the same
    // moment would both count as newest in GetAllSavedGames().
    const auto order = [](const FoundGame& found) {
        const bool isOwn = found.file == SaveFile(found.game.puzzleId);
        return std::tuple<fs::file_time_type, bool, const fs::path&>(found.written, isOwn, found.file);
    };
    return order(copy) < order(other);
}

bool IsSuperseded(const FoundGame& copy, const std::vector<FoundGame>& found) {
    return std::ranges::any_of(found, [&copy](const FoundGame& other) {
        return other.game.puzzleId == copy.game.puzzleId && IsOlder(copy, other);
    });
}

}  // namespace

int PlacedCount(const SavedGameData& game) {
    int inCells = 0;
    int clustered = 0;
    for (const PuzzlePieceSaveData& piece : game.data) {
        if (piece.state == PuzzlePieceState::Board) ++inCells;
        if (piece.state == PuzzlePieceState::Overlay && piece.clusterId != kNoCluster) ++clustered;
    }
    // Rounds the half up: 3 pieces in cells and 5 loose ones in clusters give 3 + (5 + 1) / 2 = 6.
    return inCells + (clustered + 1) / 2;
}

void SaveGameService::Init() {
    std::map<std::string, std::vector<FoundGame>> copies;
    for (FoundGame& found : ReadSaveFolder())
        if (!found.game.puzzleId.empty()) copies[found.game.puzzleId].push_back(std::move(found));

    // Games saved while file names were made otherwise move to their own, all of them known before the first moves.
    std::set<std::string> moving;
    for (auto& [id, found] : copies) {
        for (const FoundGame& copy : found)
            if (copy.file != SaveFile(id)) Files().AddFormer(copy.file, id);
        FoundGame& newest = *std::ranges::max_element(found, IsOlder);
        if (newest.file != SaveFile(id)) moving.insert(id);
        Games()[id] = std::move(newest.game);
    }
    // Where the own file is already the newest, the older copies go first, which frees names that
    // the moves below may need.
    for (const auto& [id, game] : Games())
        if (!moving.contains(id)) Files().RemoveFormer(id);
    // Writing one game may already have moved another that lay in its file. That one has no former
    // file left and needs no second write.
    for (const std::string& id : moving)
        if (Files().HasFormer(id)) Files().Write(Games().at(id), Games());
}

void SaveGameService::ConnectJourney(JourneySaves journey) {
    PerRun<GameStore>().journey = std::move(journey);
}

void SaveGameService::SaveGame(PuzzleSnapshot puzzle, int puzzleProgress) {
    SavedGameData& game = puzzle.game;
    game.lastPuzzleProgress = puzzleProgress;
    if (BelongsToJourney()) {
        if (puzzle.picture && puzzle.picture->mJourneyItemData)
            game.journeyLevel = puzzle.picture->mJourneyItemData->LevelData.level;
        PerRun<GameStore>().journey.updateJourneySave(std::move(game));
        return;
    }
    // A copy, as the write and the played entry still read the game. The map comes first, so the
    // progress is kept in memory even when the write fails.
    Games()[game.puzzleId] = game;
    Files().Write(game, Games());
    SaveAppService::AddPlayedGame(PlayedEntry(puzzle));
}

std::optional<SavedGameData> SaveGameService::LoadSavedGameData(std::string_view id) {
    if (const auto kept = Games().find(id); kept != Games().end()) return kept->second;
    auto game = TryReadSavedGameData(SaveFile(id));
    // The file may hold another game that lies there under a former name, so the id inside decides
    // and not the file name.
    if (!game || game->puzzleId != id) return std::nullopt;
    Games().emplace(id, *game);
    return game;
}

std::optional<PlayedPuzzleData> SaveGameService::FindPlayedGame(std::string_view pictureId) {
    auto played = SaveAppService::GetPlayedGameByID(pictureId);
    return played && LoadSavedGameData(played->PuzzleId) ? played : std::nullopt;
}

bool SaveGameService::HaveSaveFile(std::string_view id) {
    return FileExists(SaveFile(id));
}

void SaveGameService::DeleteSavedGameData(std::string_view puzzleId, std::string_view settingsId) {
    Files().Remove(puzzleId);
    Games().erase(std::string(puzzleId));
    // The settings id guards only the app record's entry; the files and the copy in memory go
    // whatever it is.
    SaveAppService::DeletePlayedGameData(puzzleId, settingsId);
}

std::vector<SavedGameData> SaveGameService::GetAllSavedGames() {
    // A game that could not yet move from a former name lies in two files, of which only the newer counts.
    std::vector<FoundGame> found = ReadSaveFolder();
    // Settled for all copies before the first game is moved out, since the comparison reads the
    // ids of the whole list.
    std::vector<bool> isKept;
    for (const FoundGame& copy : found) isKept.push_back(copy.game.puzzleId.empty() || !IsSuperseded(copy, found));
    std::vector<SavedGameData> games;
    for (std::size_t i = 0; i < found.size(); ++i)
        if (isKept[i]) games.push_back(std::move(found[i].game));
    return games;
}

std::optional<SavedGameData> SaveGameService::TryReadSavedGameData(const fs::path& filePath) {
    if (!FileExists(filePath)) return std::nullopt;
    const auto text = ReadFile(filePath);
    if (!text) {
        LogUnreadable(filePath, text.Error());
        return std::nullopt;
    }
    if (text->find_first_not_of(" \t\r\n") == std::string::npos) {
        LogWarning("SaveGameService: Empty save file detected. Path: {}", filePath.string());
        return std::nullopt;
    }
    auto game = FromJson<std::optional<SavedGameData>>(*text, JsonForm::Exact);
    if (!game) {
        LogWarning("SaveGameService: JSON parse error when reading save file. Path: {}\n{}", filePath.string(),
                   game.Error().message);
        return std::nullopt;
    }
    // The outer layer of `game` tells whether the JSON could be parsed. The inner one is empty for
    // a JSON null, and the caller then gets no game.
    if (!*game) LogWarning("SaveGameService: Parsed save data is null. Path: {}", filePath.string());
    return *std::move(game);
}

}  // namespace mosaria
