#include "services/save/save_game_service.h"

#include <algorithm>
#include <map>

#include "model/game_type.h"
#include "model/settings.h"
#include "platform/core/jobs.h"
#include "platform/core/log.h"
#include "platform/core/run_state.h"
#include "platform/io/files.h"
#include "platform/io/json.h"
#include "services/save/save_app_service.h"

namespace mosaria {
namespace {

namespace fs = std::filesystem;

struct GameStore {
    std::map<std::string, SavedGameData, std::less<>> savedGameDataDictionary;
    JourneySaves journey;
};

auto& Games() {
    return PerRun<GameStore>().savedGameDataDictionary;
}

fs::path SaveFolder() {
    return DataFolder() / Settings::GameData::SaveFolderPath;
}

bool IsJourneyName(std::string_view name) {
    using namespace Settings::GameData;
    return name == JourneyFolderPath || name == JourneyCurrentFile || name == JourneyCurrentAwardFile ||
           name == JourneyCacheFile;
}

fs::path SaveFile(std::string_view id) {
    // So that a picture named as a journey file takes the place of neither that file nor another picture's.
    const bool isMarked = IsJourneyName(id) || id.starts_with('@');
    return SaveFolder() / ((isMarked ? "@" : "") + SafeFileName(id));
}

void LogUnreadable(const fs::path& file, const Failure& failure) {
    const char* what = "Unexpected exception";
    if (failure.code == std::errc::permission_denied)
        what = "Access denied";
    else if (failure.code)
        what = "IO exception";
    LogError("SaveGameService: {} when reading save file. Path: {}\n{}", what, file.string(), failure.message);
}

bool BelongsToJourney() {
    const JourneySaves& journey = PerRun<GameStore>().journey;
    return GameState::CurrentGameType() != GameType::NormalGame && journey.hasJourneyData && journey.hasJourneyData();
}

PlayedPuzzleData PlayedEntry(const PuzzleSnapshot& puzzle) {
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

bool WriteGame(const SavedGameData& game) {
    const fs::path file = SaveFile(game.puzzleId);
    const Status status = WriteJsonFile(file, game, JsonForm::Exact);
    if (status)
        LogInfo("Saved puzzle progress {} to {}", game.puzzleId, file.string());
    else
        LogError("SaveGame WriteAllText failed: {}\nPath:{}", status.Error().message, file.string());
    return static_cast<bool>(status);
}

struct FoundGame {
    fs::path file;
    SavedGameData game;
};

std::vector<FoundGame> ReadSaveFolder() {
    std::error_code ignored;  // A folder that cannot be made holds no games, and the first save reports it.
    fs::create_directories(SaveFolder(), ignored);
    const std::vector<fs::path> files = ListFiles(SaveFolder());
    std::vector<std::optional<SavedGameData>> read(files.size());
    ParallelFor(static_cast<int>(files.size()),
                [&](int i) { read[i] = SaveGameService::TryReadSavedGameData(files[i]); });

    std::vector<FoundGame> found;
    for (std::size_t i = 0; i < files.size(); ++i)
        if (read[i]) found.push_back({files[i], *std::move(read[i])});
    return found;
}

/// Games saved while file names kept fewer characters may lie under another name than their own. Such a file moves
/// to the game's own name, unless one is there already, which is then the newer. Gives whether it is the one to keep.
bool MoveToOwnName(const fs::path& file, const SavedGameData& game) {
    const bool isKept = !Games().contains(game.puzzleId);
    // Where the game cannot be written, the old file serves until the next start.
    if (isKept && !WriteGame(game)) return true;
    if (const Status status = RemoveFile(file); !status) LogError("{}", status.Error().message);
    return isKept;
}

}  // namespace

int PlacedCount(const SavedGameData& game) {
    int inCells = 0;
    int clustered = 0;
    for (const PuzzlePieceSaveData& piece : game.data) {
        if (piece.state == PuzzlePieceState::Board) ++inCells;
        if (piece.state == PuzzlePieceState::Overlay && piece.clusterId != kNoCluster) ++clustered;
    }
    return inCells + (clustered + 1) / 2;
}

void SaveGameService::Init() {
    std::vector<FoundGame> found = ReadSaveFolder();
    // Those under their own names first: a game found under two names keeps the file of its own.
    std::ranges::stable_partition(found,
                                  [](const FoundGame& save) { return save.file == SaveFile(save.game.puzzleId); });
    for (auto& [file, game] : found) {
        if (game.puzzleId.empty()) continue;
        if (file != SaveFile(game.puzzleId) && !MoveToOwnName(file, game)) continue;
        SavedGameData& kept = Games()[game.puzzleId];
        kept = std::move(game);
    }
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
    Games()[game.puzzleId] = game;
    WriteGame(game);
    SaveAppService::AddPlayedGame(PlayedEntry(puzzle));
}

std::optional<SavedGameData> SaveGameService::LoadSavedGameData(std::string_view id) {
    if (const auto kept = Games().find(id); kept != Games().end()) return kept->second;
    auto game = TryReadSavedGameData(SaveFile(id));
    if (game) Games().emplace(id, *game);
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
    if (const Status status = RemoveFile(SaveFile(puzzleId)); !status) LogError("{}", status.Error().message);
    Games().erase(std::string(puzzleId));
    SaveAppService::DeletePlayedGameData(puzzleId, settingsId);
}

std::vector<SavedGameData> SaveGameService::GetAllSavedGames() {
    std::vector<SavedGameData> games;
    for (FoundGame& found : ReadSaveFolder()) games.push_back(std::move(found.game));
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
    if (!*game) LogWarning("SaveGameService: Parsed save data is null. Path: {}", filePath.string());
    return *std::move(game);
}

}  // namespace mosaria
