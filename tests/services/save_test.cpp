#include <gmock/gmock.h>

#include "model/game_type.h"
#include "platform/io/files.h"
#include "services/save/save_app_service.h"
#include "services/save/save_game_service.h"
#include "support/test_app.h"

namespace mosaria {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr std::string_view kAppRecord =
    R"({"Diamand":70,"PlayedPuzzleDatas":[{"PuzzleId":"p1","SettingsId":"36","PlacedCount":1,"PictureURL":"u",)"
    R"("TotalCount":36,"PictureType":"daily","CategoryId":3,"PictureSource":"Daily"}],)"
    R"("UnlockedCategoryDatas":[{"CategoryId":9,"PictureURL":"c","Count":12,"Diamond":150,"Name":"Sea"}]})";
constexpr std::string_view kSavedGame =
    R"({"puzzleId":"p1","settingsId":"36","saveTime":5000000000,"pictureURL":"u","autoSnapCount":2,)"
    R"("lastPuzzleProgress":3,"hintUseCount":0,"journeyId":0,"journeyLevel":0,)"
    R"("data":[{"position":{"x":1.5,"y":-75.0},"boardLocation":{"x":1,"y":2},"state":2,"direction":0,"clusterId":-1}],)"
    R"("trayData":[{"position":{"x":0.0,"y":0.25},"boardLocation":{"x":5,"y":0},"direction":3,"clusterId":1,)"
    R"("indexInTray":4}]})";

PuzzleSnapshot Snapshot(const std::string& id, int totalCount = 36, int placed = 1) {
    PuzzleSnapshot puzzle{{.puzzleId = id, .settingsId = std::to_string(totalCount)}, totalCount};
    puzzle.game.data.assign(placed, {.state = PuzzlePieceState::Board, .clusterId = kNoCluster});
    return puzzle;
}

std::vector<std::string> Describe(
    const std::vector<PlayedPuzzleData>& games = SaveAppService::GetPlayedGameDataList()) {
    std::vector<std::string> lines;
    for (const auto& game : games)
        lines.push_back(fmt::format("{} {}/{}", game.PuzzleId, game.PlacedCount, game.TotalCount));
    return lines;
}

class Saves : public ::testing::Test {
protected:
    TestApp app;
    const fs::path appFile = app.Folder() / "AppData/AppData";
    const fs::path games = app.Folder() / "SavedGames";
};

TEST_F(Saves, HandWrittenFilesLoadAndWhatIsWrittenMatchesThemKeyForKey) {
    ASSERT_TRUE(WriteFile(appFile, kAppRecord));
    ASSERT_TRUE(WriteFile(games / "p1", kSavedGame));
    SaveGameService::Init();
    const auto game = SaveGameService::LoadSavedGameData("p1");
    ASSERT_TRUE(game);
    EXPECT_EQ(game->trayData.at(0), (PuzzlePieceTrayData{{0, 0.25f}, {5, 0}, PuzzlePieceDirection::Left, 1, 4}));
    EXPECT_EQ(SaveAppService::GetDiamand(), 70);
    EXPECT_TRUE(SaveAppService::IsUnlockCollection(9));

    app.Restart([&] {
        fs::remove_all(games);
        fs::remove_all(appFile.parent_path());
    });
    SaveAppService::AddDiamand(70);
    SaveAppService::AddUnlockCategory({9, "c", 12, 150, "Sea"});
    SaveAppService::AddUnlockCategory({9, "again", 1, 1, "Again"});
    SaveGameService::SaveGame({*game, 36, MakePictureItem(DailyItemData{.CategoryId = 3})}, 3);
    EXPECT_EQ(*ReadFile(games / "p1"), kSavedGame);
    EXPECT_EQ(*ReadFile(appFile), kAppRecord);
}

TEST_F(Saves, ProgressHasOneEntryForEachPictureAndPieceCountLatestLast) {
    PuzzleSnapshot large = Snapshot("a", 100, 10);
    large.game.data.insert(large.game.data.end(), 3, {.state = PuzzlePieceState::Overlay, .clusterId = 0});
    large.game.data.insert(large.game.data.end(), 4, {.state = PuzzlePieceState::Overlay, .clusterId = kNoCluster});
    for (const auto& puzzle : {Snapshot("b"), large, Snapshot("b", 36, 36), Snapshot("a", 36, 36)})
        SaveGameService::SaveGame(puzzle, 0);
    app.Restart();
    EXPECT_THAT(Describe(), ElementsAre("a 12/100", "b 36/36", "a 36/36"));
    EXPECT_THAT(Describe(SaveAppService::GetProgressGameDataList()), ElementsAre("a 12/100"));
    EXPECT_THAT(Describe(SaveAppService::GetFinishedGameDataList()), ElementsAre("b 36/36", "a 36/36"));
    EXPECT_FALSE(SaveAppService::IsFinish("a"));

    SaveAppService::DeletePlayedGameData("a", "36");
    EXPECT_EQ(Describe().size(), 3u) << "only the oldest entry is looked at";
    SaveGameService::DeleteSavedGameData("a", "");
    EXPECT_THAT(Describe(), ElementsAre("b 36/36", "a 36/36"));
    EXPECT_FALSE(SaveGameService::LoadSavedGameData("a"));
}

TEST_F(Saves, TheLuckyDoubleDoublesGainsOnlyAndTheBalanceNeverWraps) {
    SaveAppService::ConnectLuckyDouble([] { return true; });
    SaveAppService::AddDiamand(100);
    SaveAppService::AddDiamand(-150);
    EXPECT_EQ(SaveAppService::GetDiamand(), 50);
    SaveAppService::AddDiamand(INT32_MAX);
    EXPECT_EQ(SaveAppService::GetDiamand(), INT32_MAX);
}

TEST_F(Saves, AGameGoesToTheJourneyOnlyInAJourneyModeWithAJourney) {
    bool hasJourney = true;
    std::vector<SavedGameData> received;
    SaveGameService::ConnectJourney(
        {[&] { return hasJourney; }, [&](SavedGameData game) { received.push_back(game); }});
    const auto save = [](const std::string& id) {
        PuzzleSnapshot puzzle = Snapshot(id);
        puzzle.picture = MakePictureItem(JourneyItemData{.LevelData = {.level = 7}});
        SaveGameService::SaveGame(puzzle, 100);
    };
    save("normal-level");
    GameState::SetCurrentGameType(GameType::BlockFit);
    save("mode");
    hasJourney = false;
    save("no-journey");

    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].journeyLevel, 7);
    EXPECT_EQ(received[0].lastPuzzleProgress, 100);
    EXPECT_THAT(ListFiles(games), ElementsAre(games / "no-journey", games / "normal-level"));
    EXPECT_THAT(Describe(), ElementsAre("normal-level 1/36", "no-journey 1/36"));
}

TEST_F(Saves, NoIdLeavesTheFolderOrTakesTheNameOfAJourneyFile) {
    constexpr std::string_view kJourney = R"({"journeyCurrentLevel":9,"journeyId":1})";
    ASSERT_TRUE(WriteFile(games / "journey_current.json", kJourney));
    const std::string ids[] = {"../AppData/AppData",    "/tmp/x", "..", "journey_current.json",
                               "@journey_current.json", "Journey"};
    for (const std::string& id : ids) SaveGameService::SaveGame(Snapshot(id), 0);
    app.Restart();
    SaveGameService::Init();
    EXPECT_FALSE(SaveGameService::LoadSavedGameData(""));
    EXPECT_EQ(ListFiles(games).size(), std::size(ids) + 1);
    EXPECT_FALSE(fs::exists(games / "Journey"));
    for (const std::string& id : ids) {
        EXPECT_EQ(SaveGameService::LoadSavedGameData(id).value().puzzleId, id);
        SaveGameService::DeleteSavedGameData(id, "");
    }
    EXPECT_THAT(ListFiles(games), ElementsAre(games / "journey_current.json"));
    EXPECT_EQ(*ReadFile(games / "journey_current.json"), kJourney);
}

// Names once escaped spaces and every letter beyond a to z. A game saved so is found, and moves to its own name,
// unless it has been saved there since.
TEST_F(Saves, AGameUnderItsFormerNameIsFoundAndMovesToItsOwn) {
    const std::string id = "Over the Hills 猫";
    SaveGameService::SaveGame(Snapshot(id, 36, 5), 0);
    fs::rename(games / id, games / "Over%20the%20Hills%20%E7%8C%AB");
    SaveGameService::SaveGame(Snapshot("b c", 36, 1), 0);
    fs::rename(games / "b c", games / "b%20c");
    SaveGameService::SaveGame(Snapshot("b c", 36, 2), 0);

    app.Restart();
    SaveGameService::Init();
    EXPECT_EQ(SaveGameService::LoadSavedGameData(id).value().data.size(), 5u);
    EXPECT_EQ(SaveGameService::LoadSavedGameData("b c").value().data.size(), 2u);
    EXPECT_THAT(ListFiles(games), ElementsAre(games / id, games / "b c"));

    SaveGameService::DeleteSavedGameData(id, "");
    app.Restart();
    SaveGameService::Init();
    EXPECT_FALSE(SaveGameService::LoadSavedGameData(id));
}

TEST_F(Saves, AnUnreadableGameIsAbsentAndLeftInPlace) {
    const std::pair<const char*, const char*> cases[] = {
        {" \n", "Empty save file"}, {"null", "Parsed save data is null"}, {R"({"data":[{)", "JSON parse error"}};
    for (const auto& [text, warning] : cases) {
        ASSERT_TRUE(WriteFile(games / "p", text));
        EXPECT_FALSE(SaveGameService::LoadSavedGameData("p"));
        EXPECT_EQ(app.Logged().Count(warning), 1);
        EXPECT_TRUE(SaveGameService::HaveSaveFile("p"));
    }
}

TEST_F(Saves, AnUnreadableAppRecordIsSetAsideBeforeItIsReplaced) {
    const std::string_view damaged = kAppRecord.substr(0, 100);
    ASSERT_TRUE(WriteFile(appFile, damaged));
    SaveAppService::AddDiamand(5);
    EXPECT_EQ(app.Logged().Count("LoadSavedGameData Error: "), 1);
    app.Restart();
    EXPECT_EQ(SaveAppService::GetDiamand(), 5);
    EXPECT_THAT(Describe(), IsEmpty());
    fs::remove(appFile);
    EXPECT_EQ(*ReadFile(fs::directory_iterator(appFile.parent_path())->path()), damaged);
}

TEST_F(Saves, FailingAnyFileOperationOfASaveLeavesOldOrNewFilesWhole) {
    int failAt = 0;
    for (bool hasFailed = true; hasFailed; ++failAt) {
        SaveGameService::SaveGame(Snapshot("p", 36, 1), 0);
        {
            int operations = 0;
            const FileFaults faults([&] { return operations++ == failAt; });
            SaveGameService::SaveGame(Snapshot("p", 36, 2), 0);
            hasFailed = operations > failAt;
        }
        EXPECT_EQ(SaveGameService::LoadSavedGameData("p")->data.size(), 2u) << "memory keeps the change";
        app.Restart();
        const int pieces = std::ssize(SaveGameService::LoadSavedGameData("p").value().data);
        const int placed = SaveAppService::GetPlayedGameByID("p").value().PlacedCount;
        EXPECT_EQ(pieces + placed, hasFailed ? 3 : 4) << "exactly the failed file is the old one, at " << failAt;
    }
    EXPECT_GT(failAt, 8);
}

}  // namespace
}  // namespace mosaria
