/*
 * Checks that games and the app record survive restarts, damaged files, failing disks and changes
 * in how files are named. SaveGameService writes one file per game and SaveAppService one record
 * with the balance, the unlocked categories and a progress entry per game, so one save touches
 * both. Most tests write files by hand or save through the services, restart, call Init where
 * files may have to move, and then compare what loads with what lies in the folder. FileFaults
 * makes chosen file operations fail for as long as it lives, and several tests fail each operation
 * in turn.
 */
#include <gmock/gmock.h>

#include "model/game_type.h"
#include "platform/io/files.h"
#include "platform/io/json.h"
#include "services/save/save_app_service.h"
#include "services/save/save_game_service.h"
#include "support/test_app.h"

namespace mosaria {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Compared as whole text with what the service writes, so key order and spelling count, "Diamand"
// included. Changing either means that records already on disk no longer match.
constexpr std::string_view kAppRecord =
    R"({"Diamand":70,"PlayedPuzzleDatas":[{"PuzzleId":"p1","SettingsId":"36","PlacedCount":1,"PictureURL":"u",)"
    R"("TotalCount":36,"PictureType":"daily","CategoryId":3,"PictureSource":"Daily"}],)"
    R"("UnlockedCategoryDatas":[{"CategoryId":9,"PictureURL":"c","Count":12,"Diamond":150,"Name":"Sea"}]})";
// The saveTime of 5000000000 does not fit into 32 bits, so a narrower field would show up here.
constexpr std::string_view kSavedGame =
    R"({"puzzleId":"p1","settingsId":"36","saveTime":5000000000,"pictureURL":"u","autoSnapCount":2,)"
    R"("lastPuzzleProgress":3,"hintUseCount":0,"journeyId":0,"journeyLevel":0,)"
    R"("data":[{"position":{"x":1.5,"y":-75.0},"boardLocation":{"x":1,"y":2},"state":2,"direction":0,"clusterId":-1}],)"
    R"("trayData":[{"position":{"x":0.0,"y":0.25},"boardLocation":{"x":5,"y":0},"direction":3,"clusterId":1,)"
    R"("indexInTray":4}]})";

PuzzleSnapshot Snapshot(const std::string& id, int totalCount = 36, int placed = 1) {
    PuzzleSnapshot puzzle{{.puzzleId = id, .settingsId = std::to_string(totalCount)}, totalCount};
    // Pieces on the board count as placed without belonging to a cluster, so the app record shows
    // exactly this number.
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
    // This path and the next are built from app, which must stay declared above them because
    // members are initialised in declaration order.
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

    // Both files are deleted during the restart, so the new run has to build them from the calls
    // below alone.
    app.Restart([&] {
        fs::remove_all(games);
        fs::remove_all(appFile.parent_path());
    });
    SaveAppService::AddDiamand(70);
    SaveAppService::AddUnlockCategory({9, "c", 12, 150, "Sea"});
    // Category 9 is unlocked already, so the first entry stays and these other values are dropped.
    SaveAppService::AddUnlockCategory({9, "again", 1, 1, "Again"});
    SaveGameService::SaveGame({*game, 36, MakePictureItem(DailyItemData{.CategoryId = 3})}, 3);
    EXPECT_EQ(*ReadFile(games / "p1"), kSavedGame);
    EXPECT_EQ(*ReadFile(appFile), kAppRecord);
}

TEST_F(Saves, ProgressHasOneEntryForEachPictureAndPieceCountLatestLast) {
    PuzzleSnapshot large = Snapshot("a", 100, 10);
    large.game.data.insert(large.game.data.end(), 3, {.state = PuzzlePieceState::Overlay, .clusterId = 0});
    // The 10 pieces on the board count in full, the cluster of 3 beside it counts 2, and these 4
    // loose ones count nothing, which gives 12 of 100.
    large.game.data.insert(large.game.data.end(), 4, {.state = PuzzlePieceState::Overlay, .clusterId = kNoCluster});
    // The second save of "b" at 36 pieces replaces the first and moves to the end, while "a" gets
    // two entries because its piece counts differ.
    for (const auto& puzzle : {Snapshot("b"), large, Snapshot("b", 36, 36), Snapshot("a", 36, 36)})
        SaveGameService::SaveGame(puzzle, 0);
    app.Restart();
    EXPECT_THAT(Describe(), ElementsAre("a 12/100", "b 36/36", "a 36/36"));
    EXPECT_THAT(Describe(SaveAppService::GetProgressGameDataList()), ElementsAre("a 12/100"));
    EXPECT_THAT(Describe(SaveAppService::GetFinishedGameDataList()), ElementsAre("b 36/36", "a 36/36"));
    // The oldest entry of "a" decides, and that is the one at 12 of 100, although "a" is finished
    // at 36 pieces.
    EXPECT_FALSE(SaveAppService::IsFinish("a"));

    SaveAppService::DeletePlayedGameData("a", "36");
    EXPECT_EQ(Describe().size(), 3u) << "only the oldest entry is looked at";
    // An empty settings id fits whichever entry comes first, so the one with 100 pieces goes. The
    // saved file goes with it, although the entry with 36 stays in the list.
    SaveGameService::DeleteSavedGameData("a", "");
    EXPECT_THAT(Describe(), ElementsAre("b 36/36", "a 36/36"));
    EXPECT_FALSE(SaveGameService::LoadSavedGameData("a"));
}

TEST_F(Saves, TheLuckyDoubleDoublesGainsOnlyAndTheBalanceNeverWraps) {
    SaveAppService::ConnectLuckyDouble([] { return true; });
    SaveAppService::AddDiamand(100);
    // The gain of 100 was doubled to 200 but the loss is not doubled, so 50 remain.
    SaveAppService::AddDiamand(-150);
    EXPECT_EQ(SaveAppService::GetDiamand(), 50);
    // Doubled and added to 50 this is far beyond 32 bits, so the balance has to stop at the
    // maximum.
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
        // Every game saved here shows a journey level, so the picture alone does not decide where
        // a save goes: the game mode and hasJourney do.
        puzzle.picture = MakePictureItem(JourneyItemData{.LevelData = {.level = 7}});
        SaveGameService::SaveGame(puzzle, 100);
    };
    save("normal-level");
    GameState::SetCurrentGameType(GameType::BlockFit);
    save("mode");
    hasJourney = false;
    save("no-journey");

    // Only "mode" met both conditions. It is in neither the folder nor the app record, so a game
    // handed to the journey is not stored twice.
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].journeyLevel, 7);
    EXPECT_EQ(received[0].lastPuzzleProgress, 100);
    EXPECT_THAT(ListFiles(games), ElementsAre(games / "no-journey", games / "normal-level"));
    EXPECT_THAT(Describe(), ElementsAre("normal-level 1/36", "no-journey 1/36"));
}

TEST_F(Saves, NoIdLeavesTheFolderOrTakesTheNameOfAJourneyFile) {
    constexpr std::string_view kJourney = R"({"journeyCurrentLevel":9,"journeyId":1})";
    ASSERT_TRUE(WriteFile(games / "journey_current.json", kJourney));
    // These ids climb out of the folder, name an absolute path, or match a name that the journey
    // uses in this folder, once with a sign in front.
    const std::string ids[] = {"../AppData/AppData",    "/tmp/x", "..", "journey_current.json",
                               "@journey_current.json", "Journey"};
    for (const std::string& id : ids) SaveGameService::SaveGame(Snapshot(id), 0);
    app.Restart();
    SaveGameService::Init();
    EXPECT_FALSE(SaveGameService::LoadSavedGameData(""));
    // One file for each of the six ids and the journey file make 7, so no id was written elsewhere
    // or over another.
    EXPECT_EQ(ListFiles(games).size(), std::size(ids) + 1);
    EXPECT_FALSE(fs::exists(games / "Journey"));
    for (const std::string& id : ids) {
        EXPECT_EQ(SaveGameService::LoadSavedGameData(id).value().puzzleId, id);
        SaveGameService::DeleteSavedGameData(id, "");
    }
    EXPECT_THAT(ListFiles(games), ElementsAre(games / "journey_current.json"));
    EXPECT_EQ(*ReadFile(games / "journey_current.json"), kJourney);
}

// File name and id are separate because many cases put a game into a file that is not its own. The
// field order lets a case give just the first values, so {"k1", "k2", 2} is game "k2" in file "k1"
// with save time 2.
struct SaveOnDisk {
    std::string file;
    std::string id;
    /// The time played, which says nothing of which copy is newer.
    std::int64_t saveTime = 0;
    // Cases that give no age get the same one for all their files, so age decides nothing there.
    int writtenMinutesAgo = 60;
};

/// Files said to be written the same minutes ago have the same time to the nanosecond.
void MakeWrittenAgo(const fs::path& file, int minutes) {
    // Set at the first call and then reused. Reading the clock for each file would make two files
    // of the same age differ slightly, and the cases with copies written at once would test
    // nothing.
    static const fs::file_time_type reference = fs::file_time_type::clock::now();
    fs::last_write_time(file, reference - std::chrono::minutes(minutes));
}

class FormerNames : public Saves {
protected:
    void Put(const SaveOnDisk& save) {
        // Written directly and not through the service, which would choose the file name itself.
        const SavedGameData game{.puzzleId = save.id, .saveTime = save.saveTime};
        ASSERT_TRUE(WriteJsonFile(games / save.file, game, JsonForm::Exact));
        MakeWrittenAgo(games / save.file, save.writtenMinutesAgo);
    }

    std::vector<std::string> Files() const {
        std::vector<std::string> names;
        for (const fs::path& file : ListFiles(games)) names.push_back(file.filename());
        return names;
    }

    /// The games that the list shows, each as its id and save time.
    static std::vector<std::string> Listed() {
        std::vector<std::string> listed;
        for (const SavedGameData& game : SaveGameService::GetAllSavedGames())
            listed.push_back(fmt::format("{} {}", game.puzzleId, game.saveTime));
        return listed;
    }

    /// Each game of the saves as its id and save time, and then the files in the folder.
    std::string GamesAndFiles(const std::vector<SaveOnDisk>& saves) {
        std::vector<std::string> ids;
        for (const SaveOnDisk& save : saves)
            if (std::ranges::find(ids, save.id) == ids.end()) ids.push_back(save.id);
        std::string description;
        for (const std::string& id : ids)
            if (const auto game = SaveGameService::LoadSavedGameData(id))
                description += fmt::format("{} {}, ", game->puzzleId, game->saveTime);
            else
                description += id + " lost, ";
        return description + fmt::format("{}", fmt::join(Files(), " "));
    }
};

// Names once escaped spaces, every letter beyond a to z and "%", then for a while kept "%" as it was, so that some
// ids shared a name. A game found under another name than its own moves there, and none is lost on the way: not
// when its own name holds another game that must move first, nor when games lie in one another's files. Of several
// copies of a game the one written last is kept, and of two written at once the one under the game's own name.
TEST_F(FormerNames, GamesMoveToTheirOwnNamesAndNoneIsLost) {
    // A "%" in an id is now written as "%25", so "a%2Fb" belongs in "a%252Fb", while the file
    // "a%2Fb" belongs to "a/b". In the chain, "k4" has to leave "k3" before "k3" can move in, and
    // so on back to "k1". Of the three copies of "e f", written 3, 2 and 4 minutes ago, the one of
    // 2 minutes wins with save time 5, although the others say 9.
    const struct {
        std::vector<SaveOnDisk> found;
        std::string after;
    } cases[] = {
        {{{"a%2Fb", "a/b", 1}, {"a%252Fb", "a%2Fb", 2}, {"b%3Ac", "b:c", 3}, {"b%253Ac", "b%3Ac", 4}},
         "a/b 1, a%2Fb 2, b:c 3, b%3Ac 4, a%252Fb a%2Fb b%253Ac b:c"},
        {{{"%7Enew", "%7Enew", 2}, {"%2E%2E", "%2E%2E", 4}, {"%2E", ".", 5}},
         "%7Enew 2, %2E%2E 4, . 5, %252E%252E %257Enew %2E"},
        {{{"Over%20the%20Hills%20%E7%8C%AB", "Over the Hills 猫", 1}, {"%", "%", 2}},
         "Over the Hills 猫 1, % 2, %25 Over the Hills 猫"},
        {{{"k1", "k2", 2}, {"k2", "k3", 3}, {"k3", "k4", 4}}, "k2 2, k3 3, k4 4, k2 k3 k4"},
        {{{"r1", "r2", 2}, {"r2", "r1", 1}}, "r2 2, r1 1, r1 r2"},
        {{{"c%20d", "c d", 9, 2},
          {"c d", "c d", 5, 3},
          {"e%20f", "e f", 9, 3},
          {"e f", "e f", 5, 2},
          {"x%20y", "e f", 9, 4}},
         "c d 9, e f 5, c d e f"},
        {{{"g%20h", "g h", 9, 2}, {"g h", "g h", 5, 2}, {"i%20j", "i j", 9, 3}, {"i_j", "i j", 5, 2}},
         "g h 5, i j 5, g h i j"},
    };
    for (const auto& [found, after] : cases) {
        app.Restart([&] {
            fs::remove_all(games);
            for (const SaveOnDisk& save : found) Put(save);
        });
        SaveGameService::Init();
        EXPECT_EQ(GamesAndFiles(found), after);
        // The second start finds every game under its own name and must move nothing.
        app.Restart();
        SaveGameService::Init();
        EXPECT_EQ(GamesAndFiles(found), after) << "and so it stays";
    }
}

TEST_F(FormerNames, AGameThatCannotMoveStaysWhereItIsAndGoesUnderBothNamesWhenDeleted) {
    const std::vector<SaveOnDisk> found = {{"c d", "c d", 1, 3}, {"c%20d", "c d", 0, 2}, {"a%2Fb", "a%2Fb", 2}};
    for (const SaveOnDisk& save : found) Put(save);
    {
        // With every operation failing, Init can move nothing, so both copies of "c d" stay and
        // the games have to be found where they lie.
        const FileFaults fullDisk([] { return true; });
        app.Restart();
        SaveGameService::Init();
    }
    // The copy in "c%20d" was written 2 minutes ago and the one under the game's own name 3, so
    // the game loads with save time 0.
    EXPECT_EQ(GamesAndFiles(found), "c d 0, a%2Fb 2, a%2Fb c d c%20d");
    EXPECT_THAT(Listed(), ElementsAre("a%2Fb 2", "c d 0")) << "the newest copy of each";

    // "a/b" is the own name of the file where "a%2Fb" still lies: nothing of "a/b" is found there, deleting "a/b"
    // leaves it, and "a%2Fb" moves before the file is written over.
    EXPECT_FALSE(SaveGameService::LoadSavedGameData("a/b"));
    SaveGameService::DeleteSavedGameData("a/b", "");
    SaveGameService::SaveGame(Snapshot("a/b"), 0);
    // Only the game in the way has moved, to "a%252Fb". Both files of "c d" are still there,
    // because they are tidied at Init and not by the save of another game.
    EXPECT_EQ(GamesAndFiles({{"", "a/b"}, {"", "a%2Fb"}}), "a/b 0, a%2Fb 2, a%252Fb a%2Fb c d c%20d");

    // Both files have to go. If one stayed, the next start would take it for the game and bring it
    // back.
    SaveGameService::DeleteSavedGameData("c d", "");
    app.Restart();
    SaveGameService::Init();
    EXPECT_EQ(GamesAndFiles(found), "c d lost, a%2Fb 2, a%252Fb a%2Fb");
}

TEST_F(FormerNames, AGameDeletedWhereItCouldNotBeRemovedMakesWayForTheOneWhoseNameItHeld) {
    Put({"a%2Fb", "a%2Fb", 2});
    {
        const FileFaults brokenDisk([] { return true; });
        app.Restart();
        SaveGameService::Init();
        // The file cannot be removed now, so for the rest of this run only memory knows that the
        // game is gone.
        SaveGameService::DeleteSavedGameData("a%2Fb", "");
    }
    // The deleted game still lies in the file that "a/b" needs. It must be written over and not
    // moved to "a%252Fb", or it would be back at the next start.
    SaveGameService::SaveGame(Snapshot("a/b"), 0);
    app.Restart();
    SaveGameService::Init();
    EXPECT_EQ(GamesAndFiles({{"", "a/b"}, {"", "a%2Fb"}}), "a/b 0, a%2Fb lost, a%2Fb");
}

// Games that lie in one another's files make a ring, which only a file moved aside to a free name can break.
TEST_F(FormerNames, AMoveThatFailsAnywhereOverwritesNothing) {
    const struct {
        std::vector<SaveOnDisk> found;
        std::string after;
    } cases[] = {
        {{{"k1", "k2", 2}, {"k2", "k3", 3}, {"k3", "k4", 4}}, "k2 2, k3 3, k4 4, k2 k3 k4"},
        {{{"r1", "r2", 2}, {"r2", "r3", 3}, {"r3", "r1", 1}}, "r2 2, r3 3, r1 1, r1 r2 r3"},
    };
    for (const auto& [found, after] : cases) {
        int failAt = 0;
        // Each round lays out the files anew and fails one operation, the next one each time. The
        // loop ends with the first round that finishes before reaching operation failAt.
        for (bool hasFailed = true; hasFailed; ++failAt) {
            app.Restart([&] {
                fs::remove_all(games);
                for (const SaveOnDisk& save : found) Put(save);
            });
            {
                int operations = 0;
                // Only the operation with this number fails and those after it succeed, so Init
                // meets a single failure and not a broken disk.
                const FileFaults faults([&] { return operations++ == failAt; });
                SaveGameService::Init();
                hasFailed = operations > failAt;
            }
            // The second start runs without failures and has to finish what the first left half
            // done, a file that was moved aside in the ring included.
            app.Restart();
            SaveGameService::Init();
            EXPECT_EQ(GamesAndFiles(found), after) << "failing at " << failAt;
        }
        // The last round is the clean one, so at least eight rounds hit a failure. Without this
        // check the test would pass even if no operation were ever counted.
        EXPECT_GT(failAt, 8);
    }
}

// A copy left under a former name because it could not be removed, as a file of another user's may not be, is older
// than the game's own file at every start after, whatever it holds.
TEST_F(FormerNames, AGameStartedOverBesideACopyThatCannotBeRemovedStaysNew) {
    const fs::path stale = games / "c%20d";
    SavedGameData first = Snapshot("c d", 36, 11).game;
    // Played far longer than the new game's 1000, so choosing between the copies by time played
    // would bring the old game back.
    first.saveTime = 600'000;
    ASSERT_TRUE(WriteJsonFile(stale, first, JsonForm::Exact));
    MakeWrittenAgo(stale, 60);
    // Only the removal of this one file fails. Reading it, and writing or removing others, goes on
    // as usual.
    const FileFaults stuck([&](FileOperation operation, const fs::path& file) {
        return operation == FileOperation::Remove && file == stale;
    });
    app.Restart();
    SaveGameService::Init();
    // At first the old copy is the only one, so it is the game that loads, although its file
    // cannot be cleared away.
    ASSERT_EQ(SaveGameService::LoadSavedGameData("c d").value().settingsId, "36");

    // Started over at another piece count, after a long first game: the new one has played for less.
    SaveGameService::DeleteSavedGameData("c d", "36");
    PuzzleSnapshot again = Snapshot("c d", 64, 2);
    again.game.saveTime = 1000;
    // The same 4 goes to SaveGame below, so the snapshot stays equal to what is stored and can be
    // compared with it as text.
    again.game.lastPuzzleProgress = 4;
    SaveGameService::SaveGame(again, 4);
    for (int start = 1; start <= 2; ++start) {
        // Counted before each start, since the message has to come exactly once more each time:
        // the old file is met again at every Init.
        const int passedOver = app.Logged().Count("an older copy of the game stays there, and is passed over");
        app.Restart();
        SaveGameService::Init();
        const auto game = SaveGameService::LoadSavedGameData("c d");
        ASSERT_TRUE(game) << "start " << start;
        EXPECT_EQ(ToJson(*game, JsonForm::Exact), ToJson(again.game, JsonForm::Exact)) << "start " << start;
        EXPECT_THAT(Listed(), ElementsAre("c d 1000")) << "start " << start;
        EXPECT_THAT(Describe(), ElementsAre("c d 2/64")) << "start " << start;
        EXPECT_THAT(Files(), ElementsAre("c d", "c%20d")) << "start " << start;
        EXPECT_EQ(app.Logged().Count("an older copy of the game stays there, and is passed over"), passedOver + 1)
            << "start " << start;
    }
}

// A save whose own name holds a game that has yet to move, with any one file operation failing on the way, and then
// that game saved again, or the new one deleted.
TEST_F(FormerNames, ASaveThatFailsAnywhereKeepsTheGameThatWasInItsWayAndADeletedGameStaysDeleted) {
    for (const bool deletes : {false, true}) {
        int failAt = 0;
        for (bool hasFailed = true; hasFailed; ++failAt) {
            app.Restart([&] {
                fs::remove_all(games);
                Put({"a%2Fb", "a%2Fb", 2});
            });
            {
                const FileFaults fullDisk([] { return true; });
                // Init cannot move the game, so "a%2Fb" still holds the game of that id when "a/b"
                // is saved and needs the file.
                SaveGameService::Init();
            }
            {
                int operations = 0;
                const FileFaults faults([&] { return operations++ == failAt; });
                SaveGameService::SaveGame(Snapshot("a/b"), 0);
                hasFailed = operations > failAt;
            }
            const auto inItsFile = SaveGameService::TryReadSavedGameData(games / "a%2Fb");
            // Read straight from the file before anything else happens. One failure may hit before
            // or after the new game reached the disk, and this tells which result is due below.
            const bool isWritten = inItsFile && inItsFile->puzzleId == "a/b";
            if (deletes)
                SaveGameService::DeleteSavedGameData("a/b", "");
            else
                SaveGameService::SaveGame(Snapshot("a%2Fb"), 0);

            app.Restart();
            SaveGameService::Init();
            const std::vector<SaveOnDisk> ids = {{"", "a/b"}, {"", "a%2Fb"}};
            // Whatever failed, the old game keeps its save time of 2 and ends under its own name,
            // and the new one does not return.
            if (deletes)
                EXPECT_EQ(GamesAndFiles(ids), "a/b lost, a%2Fb 2, a%252Fb") << "failing at " << failAt;
            else if (isWritten)
                EXPECT_EQ(GamesAndFiles(ids), "a/b 0, a%2Fb 0, a%252Fb a%2Fb") << "failing at " << failAt;
            else
                EXPECT_EQ(GamesAndFiles(ids), "a/b lost, a%2Fb 0, a%252Fb") << "failing at " << failAt;
        }
        EXPECT_GT(failAt, 8);
    }
}

TEST_F(Saves, AnUnreadableGameIsAbsentAndLeftInPlace) {
    const std::pair<const char*, const char*> cases[] = {
        {" \n", "Empty save file"}, {"null", "Parsed save data is null"}, {R"({"data":[{)", "JSON parse error"}};
    // All cases use the same file. The load must neither delete nor rename it, and so the file is
    // still reported as there after each failure.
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
    // Only the 5 just added: the 70 at the start of the cut record is not rescued from it.
    app.Restart();
    EXPECT_EQ(SaveAppService::GetDiamand(), 5);
    EXPECT_THAT(Describe(), IsEmpty());
    // With the new record gone, the one file left in the folder is the one set aside, so it can be
    // read without knowing its name.
    fs::remove(appFile);
    EXPECT_EQ(*ReadFile(fs::directory_iterator(appFile.parent_path())->path()), damaged);
}

TEST_F(Saves, FailingAnyFileOperationOfASaveLeavesOldOrNewFilesWhole) {
    int failAt = 0;
    for (bool hasFailed = true; hasFailed; ++failAt) {
        // Makes the game file and the app record agree on 1 piece, with every operation working,
        // before the save to 2 is disturbed.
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
        // A clean save gives 2 pieces in each file, 2 + 2 = 4. When one operation fails, one file
        // still says 1 and the other must say 2, so the sum is 3. A sum of 2 would mean that the
        // failure of one file also stopped the other.
        EXPECT_EQ(pieces + placed, hasFailed ? 3 : 4) << "exactly the failed file is the old one, at " << failAt;
    }
    EXPECT_GT(failAt, 8);
}

}  // namespace
}  // namespace mosaria
