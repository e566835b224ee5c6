/*
 * Checks how a journey is fetched, played, saved and shown, against a server whose answers each
 * test sets. A journey reaches the manager through Offer and Fetch, or is assigned to its fields
 * directly where the fetch does not matter. SaveLevel then reports play, and a restart separates
 * what was written to disk from what was only in memory. The picture loader and the level table
 * are tested on their own at the end.
 */
#include <gmock/gmock.h>

#include "content_fixture.h"
#include "model/game_type.h"
#include "model/puzzle_settings.h"
#include "platform/io/files.h"
#include "platform/io/json.h"
#include "platform/io/preferences.h"
#include "services/progress/journey_data_manager.h"
#include "services/progress/journey_levels.h"
#include "services/progress/journey_texture_loader.h"

namespace mosaria {
namespace {

using ::testing::ElementsAre;

JourneyDataManager& Manager() {
    return JourneyDataManager::Instance();
}

// The two puzzles may be blank but have to be there: an answer with a journey id and no puzzles is
// treated as no journey.
JourneyData JourneyWithId(std::int64_t id) {
    return {.journeyId = id, .journeyDatas = std::vector<JourneyPuzzleData>(2), .journeyName = "Valley"};
}

void SaveLevel(int level, int percent) {
    Manager().UpdateJourneySave({.puzzleId = "p", .lastPuzzleProgress = percent, .journeyLevel = level});
}

class Journey : public ContentFixture {
protected:
    /// "none", "new" or "known", for each time that the callback came.
    std::vector<std::string> Fetch() {
        std::vector<std::string> answers;
        // The flag counts only when there is data, so a null pointer is noted as "none" whatever
        // isNew says. The lambda writes to a local vector, so the callback has to come during the
        // wait below.
        const auto note = [&](const JourneyData* data, bool isNew) {
            answers.emplace_back(!data ? "none" : isNew ? "new" : "known");
        };
        Manager().GenerateJourneyDataWithCache(note, 3);
        app->Wait(2);
        return answers;
    }
    void Offer(std::int64_t id) { server.AnswerWith(ToJson(JourneyDataResponse{JourneyWithId(id)}, JsonForm::Live)); }

    Result<JourneyLocalTextures> LoadPictures() {
        const JourneyData data{.journeyId = 7,
                               .bgPicUrl = server.Url("/bg"),
                               .awardIcon = server.Url("/award"),
                               .normalStepIcon = server.Url("/step")};
        return app.Await(JourneyTextureLoader::Instance().EnsureJourneyTextures(data));
    }
    void ServePicture() { server.AnswerWith(*EncodeJpeg(Bitmap::Filled({8, 4}, Color::White()))); }
    std::filesystem::path Background() const { return app.Folder() / "SavedGames/Journey/7/bg.png"; }
};

TEST_F(Journey, AFailingFetchIsTriedFourTimesAndAnEmptyAnswerOnce) {
    server.AnswerWith("", 500);
    EXPECT_THAT(Fetch(), ElementsAre("none"));
    // One first try and the 3 retries that Fetch allows make 4 requests, yet the callback and the
    // log entry come once.
    EXPECT_EQ(server.Requests().size(), 4u);
    EXPECT_EQ(app.Logged().Count("Fail: "), 1);

    server.AnswerWith(R"({"data":{"journeyId":3}})");
    EXPECT_THAT(Fetch(), ElementsAre("none"));
    // This answer arrives properly but lacks puzzles, so it is not asked for again: 4 + 1 = 5.
    EXPECT_EQ(server.Requests().size(), 5u);
    EXPECT_FALSE(Manager().GetCachedJourneyData());
}

TEST_F(Journey, AnotherJourneyStartsAtLevelOneAndTheFileKeepsTheOldProgressUntilASave) {
    Offer(1);
    EXPECT_THAT(Fetch(), ElementsAre("new"));
    SaveLevel(1, 100);
    EXPECT_THAT(Fetch(), ElementsAre("known"));
    EXPECT_EQ(Manager().GetJourneyCurrentLevel(), 2);

    Offer(2);
    EXPECT_THAT(Fetch(), ElementsAre("new"));
    EXPECT_EQ(Manager().GetJourneyCurrentLevel(), 1);
    EXPECT_FALSE(Manager().HasCurrentProgress());
    EXPECT_EQ(Manager().GetCachedJourneyData()->journeyId, 2);
    // The step back to level 1 was never saved, so the file still holds level 2 from the first
    // journey and the new run reads that.
    app.Restart();
    EXPECT_EQ(Manager().GetJourneyCurrentLevel(), 2);
}

TEST_F(Journey, ALevelOfAJourneyThatWasReplacedDuringPlayDoesNotAdvanceTheNewOne) {
    Manager().journeyData = JourneyWithId(1);
    Manager().journeyInfo = {MakeJourneyLevelItems(*Manager().journeyData->journeyDatas, *LoadJourneyLevelTable())};
    // Ties the level items built above to journey 1, the one being played when the server offers
    // another.
    Manager().journeyInfoId = 1;
    ASSERT_TRUE(Manager().GetNextLevelData());

    Offer(2);
    Fetch();
    // Finishing level 40 would open 41 if it counted, but journey 2 has taken over by now and
    // stays at level 1.
    SaveLevel(40, 100);
    EXPECT_EQ(Manager().GetJourneyCurrentLevel(), 1);
    EXPECT_FALSE(Manager().GetNextLevelData());
}

TEST_F(Journey, OnlyAFinishedGameOpensTheNextLevel) {
    Manager().journeyData = JourneyWithId(9);
    SaveLevel(1, 99);
    app.Restart();
    ASSERT_TRUE(Manager().HasCurrentProgress());
    // SaveLevel passes no journey id, so the 9 comes from the manager's current journey and is
    // stored with the save.
    EXPECT_EQ(Manager().GetJourneyCurrentLevelSave()->journeyId, 9);

    SaveLevel(1, 100);
    EXPECT_EQ(Manager().GetJourneyCurrentLevel(), 2);
    EXPECT_FALSE(Manager().GetJourneyCurrentLevelSave());
    EXPECT_FALSE(Manager().HasCurrentProgress());

    // Finishing 74 opens the last level, 75, which still has to be played; the journey is complete
    // only after that one.
    SaveLevel(74, 100);
    EXPECT_FALSE(Manager().IsCompleted());
    SaveLevel(75, 100);
    EXPECT_TRUE(Manager().IsCompleted());
}

TEST_F(Journey, APostcardIsStampedAndKeptOnce) {
    Manager().journeyData = JourneyWithId(9);
    SaveLevel(3, 100);
    JourneyAwardData card{.awardId = 5};
    // The card is filled in through the reference, which is why its completeTime can be read
    // further down. It gets level 3, the one just finished, and not the level that this opened.
    Manager().UpdateJourneyAwardSave(card);

    app.Restart({}, std::chrono::days(3));
    JourneyAwardData again{.awardId = 5};
    // The same award id three days later adds no second card, and the first keeps its original
    // date.
    Manager().UpdateJourneyAwardSave(again);
    const JourneyAwardData expected{
        .level = 3, .journeyId = 9, .journeyName = "Valley", .awardId = 5, .completeTime = card.completeTime};
    EXPECT_THAT(card.completeTime, ::testing::MatchesRegex("2026/06/1[56]"));
    EXPECT_THAT(Manager().LoadJourneyAwardSave().journeyAwardDatas, ElementsAre(expected));
}

TEST_F(Journey, UnreadableFilesAreSetAsideBeforeTheyAreReplaced) {
    const std::string damaged = R"({"journeyCurrentLevel":4)";
    ASSERT_TRUE(WriteFile(Manager().GetJourneySavePath(), damaged));
    ASSERT_TRUE(WriteFile(Manager().GetJourneySaveAwardPath(), damaged));
    Manager().journeyData = JourneyWithId(1);
    SaveLevel(1, 100);
    // Each of the two files is written over by its own call, so both damaged texts have to be put
    // elsewhere first.
    Manager().SaveJourneyAward({});

    int kept = 0;
    // Looks for the damaged text itself, so the test does not depend on the names given to the
    // files set aside.
    for (const auto& file : std::filesystem::directory_iterator(app.Folder() / "SavedGames"))
        kept += *ReadFile(file) == damaged;
    EXPECT_EQ(kept, 2);
    app.Restart();
    EXPECT_EQ(Manager().GetJourneyCurrentLevel(), 2);
}

TEST_F(Journey, AFailedWriteKeepsTheOldFileAndThePlayGoesOn) {
    Manager().journeyData = JourneyWithId(1);
    SaveLevel(1, 100);
    {
        // Every file operation fails while this object lives. The block ends it before the
        // restart, which has to read the disk again.
        const FileFaults fullDisk([] { return true; });
        SaveLevel(2, 100);
    }
    EXPECT_EQ(app.Logged().Count("SaveJourneySave failed"), 1);
    EXPECT_EQ(Manager().GetJourneyCurrentLevel(), 3);
    app.Restart();
    // Memory had gone on to level 3, but the last write that succeeded was for level 2.
    EXPECT_EQ(Manager().GetJourneyCurrentLevel(), 2);
}

TEST_F(Journey, TheAnnouncementComesOnThreeRunsAndOnceForEachLaterJourney) {
    const struct {
        int completed;
        std::int64_t id;
        bool isOffered;
    } runs[] = {{4, 1, false}, {5, 1, true}, {5, 1, true}, {5, 1, true}, {5, 1, false}, {5, 2, true}, {5, 2, false}};
    for (const auto& [completed, id, isOffered] : runs) {
        Prefs().SetInt("jigsaw_complete_num", completed);
        Manager().journeyPopupData = JourneyPopupData{.journeyId = id};
        EXPECT_EQ(Manager().IsJourneyPopupShow(), isOffered) << completed << " puzzles, journey " << id;
        // A second question in the same run is refused, even when the first was granted.
        EXPECT_FALSE(Manager().IsJourneyPopupShow());
        app.Restart();
    }
    Manager().journeyPopupData = JourneyPopupData{.journeyId = 3};
    Manager().SaveJourneySave({.journeyCurrentLevel = 2, .journeyId = 3});
    EXPECT_FALSE(Manager().IsJourneyPopupShow()) << "The player is on that journey already";
}

TEST_F(Journey, PicturesAreFetchedOnceUnlessTheirFileIsDamaged) {
    ServePicture();
    ASSERT_TRUE(LoadPictures());
    // The server sends a JPEG, so the PNG signature shows that the picture is encoded anew before
    // it is stored.
    EXPECT_TRUE(ReadFile(Background())->starts_with("\x89PNG"));

    ASSERT_TRUE(WriteFile(Background(), "no picture"));
    ASSERT_TRUE(LoadPictures());
    // Three pictures at first, then only the damaged background again: 3 + 1 = 4.
    EXPECT_EQ(server.Requests().size(), 4u);

    server.Stop();
    const auto stored = LoadPictures();
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->Bg->Size(), Vec2i(8, 4));
}

TEST_F(Journey, AMissingBackgroundEndsTheLoadButAFullDiskDoesNot) {
    server.AnswerWith("", 404);
    EXPECT_THAT(LoadPictures().Error().message, ::testing::StartsWith("Download failed: "));
    // The background is asked for first and its failure ends the load, so the other two pictures
    // cause no request and the 404 is not retried.
    EXPECT_EQ(server.Requests().size(), 1u);

    ServePicture();
    const FileFaults fullDisk([] { return true; });
    EXPECT_TRUE(LoadPictures());
    EXPECT_TRUE(JourneyTextureLoader::Instance().normalIcon);
    // One message for each of the three pictures, whose textures are delivered all the same.
    EXPECT_EQ(app.Logged().Count("could not be stored"), 3);
}

TEST(JourneyLevels, EveryRowOfTheTableCanBePlayedAndAdvancesTheJourney) {
    const auto table = LoadJourneyLevelTable();
    ASSERT_EQ(std::ssize(table.value().levels), JourneyDataManager::MaxLevel);
    const std::vector<PuzzleSettings> presets = LoadPuzzlePresets();
    int number = 0;
    for (const JourneyLevel& row : table->levels) {
        SCOPED_TRACE(row.level);
        EXPECT_EQ(row.level, ++number);
        // A row names its puzzle by piece count alone, so exactly one preset may have that count.
        EXPECT_EQ(std::ranges::count(presets, row.totalPieces, &PuzzleSettings::PieceCount), 1);
        const GameType mode = GameState::ParseGameMode(row.type);
        EXPECT_NE(mode, GameType::NormalGame);
        if (mode == GameType::BlockFit) continue;
        EXPECT_GE(row.missingPieces, 1);
        // The bound is strict: of 36 pieces at most 17 may be missing.
        EXPECT_LT(row.missingPieces, row.totalPieces / 2);
    }
}

}  // namespace
}  // namespace mosaria
