/*
 * Follows the journey from its unlocking to its last level, along with its announcement, its
 * postcards and its behaviour when the server or a picture is out of reach. Traveller starts a
 * player with the journey unlocked, OpenMap and PlayFromMap lead to a level, and TapPastPopups
 * clears whatever stands in the way. Where a test needs an older or damaged journey, it opens the
 * map once to obtain the host's data, stores a changed copy and restarts, so that the game finds
 * the copy in its cache.
 */
#include <set>

#include <gmock/gmock.h>

#include "game_screen/game_panel.h"
#include "game_screen/journey/journey_award_prefab.h"
#include "game_screen/journey/journey_game_over_view.h"
#include "game_screen/journey/load_journey_game_popup.h"
#include "game_screen/rewards/get_reward_popup.h"
#include "menu_pages/journey/journey_award_panel.h"
#include "menu_pages/journey/journey_panel.h"
#include "menu_pages/journey/journey_popup.h"
#include "menu_pages/journey/journey_step_item.h"
#include "platform/headless/recording_device.h"
#include "platform/io/files.h"
#include "platform/io/preferences.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "player/earlier_life.h"
#include "player/player.h"
#include "services/content/content_server.h"
#include "services/progress/journey_data_manager.h"
#include "services/save/save_app_service.h"

namespace mosaria {
namespace {

using ::testing::HasSubstr;

/// The journey that the content host offers.
constexpr std::int64_t kHostJourney = 1;
// The host does not offer this id, so data saved under it counts as an older journey as soon as
// the host answers.
constexpr std::int64_t kEarlierJourney = 99;

JourneyDataManager& Journey() {
    return JourneyDataManager::Instance();
}

std::string Level(int number) {
    return "Level " + std::to_string(number);
}

/// Somebody who has completed five puzzles, and has seen the announcement as often as it is shown.
PlayerOptions Traveller(int announcementsSeen = 3) {
    return {.beforeStart = [=] {
        // Lets the set-up happen once; on a restart the player keeps the progress made since.
        if (Prefs().Has("journey_popupshow_id")) return;
        Prefs().SetInt("jigsaw_complete_num", JourneyDataManager::kPuzzlesToUnlock);
        SeeJourneyAnnouncement(kHostJourney, announcementsSeen);
        FinishFirstRunLessons();
    }};
}

// A node that lies under a popup is still found, so being found is not enough to tap it.
bool CanReach(const Player& player, std::string_view pathEnd) {
    const auto found = player.Find(pathEnd);
    return found && found->IsReachable();
}

/// Takes every reward and closes every popup, until the button has been left in peace for a second; then taps it.
Player& TapPastPopups(Player& player, std::string_view pathEnd) {
    double calmSince = RunSeconds();
    player.WaitUntil(
        pathEnd,
        [&] {
            // A moment in which the button is covered starts the second over. A popup that follows
            // closely on another is therefore dealt with before the tap, instead of catching it.
            if (!CanReach(player, pathEnd)) calmSince = RunSeconds();
            // Looks for these anew on each poll, since a popup may need some time before its
            // button can be reached.
            for (const char* dismissal : {"Get", "Close", "CloseButton"})
                if (CanReach(player, dismissal)) player.App().Tap(*player.Find(dismissal)->node);
            return RunSeconds() - calmSince > 1;
        },
        60);
    return player.TapNode(pathEnd);
}

// The play button has to be reachable and not just present, so the map is usable when this
// returns.
Player& OpenMap(Player& player) {
    return TapPastPopups(player, "JourneyToggle").WaitUntil("the map", [&] {
        return CanReach(player, "Map/SafeArea/Play");
    });
}

Player& PlayFromMap(Player& player) {
    return player.TapNode("Map/SafeArea/Play").WaitForBoard();
}

/// Which pieces make a block together; the numbers of the clusters are of no account.
std::set<std::set<std::pair<int, int>>> Blocks(std::vector<PieceStanding>& board) {
    std::map<int, std::set<std::pair<int, int>>> byCluster;
    for (PieceStanding& piece : board)
        if (const int cluster = std::exchange(piece.cluster, kNoCluster); cluster != kNoCluster)
            byCluster[cluster].emplace(piece.cell.x, piece.cell.y);
    std::set<std::set<std::pair<int, int>>> blocks;
    for (auto& [cluster, cells] : byCluster) blocks.insert(std::move(cells));
    return blocks;
}

int CountIn(const std::vector<PieceStanding>& board, PuzzlePieceState state) {
    return static_cast<int>(std::ranges::count(board, state, &PieceStanding::state));
}

// Leaves the game for a second first, so that the events so far are in the file when it is read.
std::string Telemetry(Player& player) {
    player.LeaveInBackground(std::chrono::seconds(1));
    return *ReadFile(player.App().Folder() / "telemetry/analytics.jsonl");
}

TEST(JourneyPlay, FivePuzzlesUnlockItAndItsAnnouncementLeadsThere) {
    Player player;
    for (int done = 0; done < JourneyDataManager::kPuzzlesToUnlock; ++done) {
        // Three of the five puzzles are done, so the locked tab has to say that two are missing.
        if (done == 3) {
            TapPastPopups(player, "JourneyToggle")
                .WaitForText("Complete 2 puzzles more to unlock Journey!")
                .Wait(0.5)
                .Shot("journey_locked");
            EXPECT_FALSE(Journey().journeyData);
        }
        if (done > 0) TapPastPopups(player, "LibraryToggle").Wait(0.5);
        player.OpenPicture(done).Play(Pieces(36)).Solve().WaitFor<GetRewardPopup>();
        // Takes the reward on the way, then leaves the finished puzzle.
        TapPastPopups(player, "More");
    }
    player.WaitFor<JourneyPopup>();
    player.Wait(1).Shot("journey_announcement").TapNode("Card/Play").WaitForText(Level(1));
    EXPECT_THAT(Telemetry(player), HasSubstr("travel_popup_click"));
}

TEST(JourneyPlay, EachModeIsLeftResumedAndFinishedAndTheThirdLevelWinsAPostcard) {
    // What a level must look like at its start: the mode, its hint, and how many pieces lie in the
    // tray and loose on the table.
    const struct {
        GameType mode;
        const char* hint;
        int inTray;
        int loose;
    } levels[] = {{GameType::FinalTouch, "Fill gaps to complete.", 4, 0},
                  {GameType::PieceHunter, "Find and place hidden pieces.", 0, 3},
                  {GameType::BlockFit, "Arrange blocks to complete puzzle.", 36, 0}};
    Player player(Traveller());
    PlayFromMap(OpenMap(player).Wait(0.5).Shot("journey_map"));
    int number = 0;
    for (const auto& [mode, hint, inTray, loose] : levels) {
        SCOPED_TRACE(Level(++number));
        EXPECT_EQ(GameState::CurrentGameType(), mode);
        EXPECT_TRUE(player.Sees(hint));
        EXPECT_EQ(CountIn(player.Board(), PuzzlePieceState::Tray), inTray);
        EXPECT_EQ(CountIn(player.Board(), PuzzlePieceState::Overlay), loose);

        // Taken after a piece has been placed, so the board to be resumed differs from a fresh
        // level.
        auto left = player.Shot(fmt::format("journey_level{}", number)).Place(1).Board();
        player.GoBack().WaitForText("Continue").Restart();
        PlayFromMap(OpenMap(player).WaitForText("Continue"));
        // The hint belongs to the first entry and is not repeated on resuming.
        EXPECT_FALSE(player.Sees(hint));
        auto resumed = player.Board();
        // Has to come before the comparison of the boards, as Blocks clears the cluster numbers in
        // both. Compared first, equal boards could differ by a renumbered cluster.
        EXPECT_EQ(Blocks(resumed), Blocks(left));
        EXPECT_EQ(resumed, left);

        player.Solve().WaitForText("Let's continue to the next level").Wait(0.7).Shot("journey_end_panel");
        // The third level ends with a postcard, which is followed up after the loop and not by the
        // button for the next level.
        if (mode == GameType::BlockFit) break;
        player.TakeReward();
        // The second puzzle of a day is followed by the rating prompt.
        if (number == 2) player.WaitForText("Do you like Mosaria?").TapNode("CloseButton");
        player.TapText(Level(number + 1)).Wait(0.5).Shot("journey_loader").WaitForBoard();
    }
    EXPECT_TRUE(SaveAppService::GetPlayedGameDataList().empty()) << "Levels are no puzzles of the player's own";

    // Read before the popups are passed, because the reward is taken on the way to the map.
    const int diamonds = player.Diamonds();
    // The card can be there before its picture has loaded, so both are waited for.
    player.WaitUntil("the postcard",
                     [&] { return player.Find<JourneyAwardPrefab>() && player.Find<JourneyAwardPrefab>()->Picture(); });
    TapPastPopups(player.Wait(2.5).Shot("journey_postcard_won"), "More")
        .WaitForText(Level(4))
        .Wait(1)
        .Shot("journey_map_later");
    EXPECT_EQ(player.Diamonds(), diamonds + 5);

    player.TapNode("TitleBar/Postcards").TapNode("Postcard/Card").Wait(1).Shot("journey_postcard");
    player.TapText("Save").WaitForText("Picture saved in album").TapText("Share").Wait(0.5);
    EXPECT_EQ(player.Host().GetDevice().sharedFiles.size(), 1u);
    const std::string events = Telemetry(player);
    for (const char* event : {"travel_page_show", "travel_level_enter", "travel_level_complete", "postcard_obtained",
                              "award_page_show", "postcard_click_view", "postcard_click_save", "postcard_click_share"})
        EXPECT_THAT(events, HasSubstr(event));
}

TEST(JourneyPlay, ANewJourneyStartsAtLevelOneAndKeepsThePostcards) {
    Player player(Traveller());
    OpenMap(player);
    // A copy of the host's journey under another id. Cut to ten levels, it can be told from the
    // host's 75 by counting the steps.
    JourneyData earlier = *Journey().journeyData;
    earlier.journeyId = kEarlierJourney;
    earlier.journeyDatas->resize(10);
    Journey().SaveJourneyDataToCache(earlier);
    Journey().SaveJourneySave({.journeyCurrentLevel = 9, .journeyId = kEarlierJourney});
    Journey().SaveJourneyAward(
        {{{.awardId = 1, .completeTime = "2026/01/02"}, {.awardId = 2, .completeTime = "2026/03/04"}}});

    // Out of the server's reach, the cached journey goes on.
    player.Restart();
    // Nothing answers at this address, so the game has to use its cache. It is set after the
    // restart because the server object belongs to a run, and the old address is kept for later.
    const std::string server = std::exchange(PerRun<ContentServer>().url, "http://127.0.0.1:1");
    OpenMap(player).WaitForText(Level(9)).Wait(2);
    EXPECT_EQ(JourneyPanel::Instance()->StepItems().size(), 10u);

    PerRun<ContentServer>().url = server;
    // Leaving the map and coming back makes it ask again; now the host's journey replaces the
    // cached one and its progress begins at level 1.
    OpenMap(player.TapNode("LibraryToggle")).WaitForText(Level(1));
    EXPECT_EQ(JourneyPanel::Instance()->StepItems().size(), 75u);
    player.TapNode("TitleBar/Postcards").WaitForText("2026/01/02");
    const auto cards = player.Find<JourneyAwardPanel>()->GetNode().FindAllBelow<JourneyAwardPrefab>();
    // The two cards were saved with the older first, so the order shown here is the panel's own.
    EXPECT_EQ(cards.front()->AwardData()->awardId, 2) << "The newest comes first";
}

TEST(JourneyPlay, ALevelOfTheOldMapIsNotEnteredOnceANewJourneyHasCome) {
    Player player(Traveller());
    OpenMap(player);
    JourneyData earlier = *Journey().journeyData;
    earlier.journeyId = kEarlierJourney;
    Journey().SaveJourneyDataToCache(earlier);
    Journey().SaveJourneySave({.journeyCurrentLevel = 9, .journeyId = kEarlierJourney});

    // The server answers only at a retry, when the loader is up.
    player.Restart();
    const std::string server = std::exchange(PerRun<ContentServer>().url, "http://127.0.0.1:1");
    // Level 9 is still that of the cached journey, as the server has not answered yet.
    player.TapNode("JourneyToggle").WaitForText(Level(9));
    // Called directly, so that the level is asked for while the map still shows the old journey.
    JourneyPanel::Instance()->OnPlayButtonClicked();
    PerRun<ContentServer>().url = server;
    ASSERT_TRUE(player.Wait(0.1).Find<LoadJourneyGamePopup>());
    // Long enough for the retry to reach the server. The loader must then drop the old level and
    // leave the player on the new map.
    player.Wait(3);
    EXPECT_FALSE(player.Find<GamePanel>());
    EXPECT_TRUE(player.Sees(Level(1)));
}

TEST(JourneyPlay, AMapWithoutItsPicturesCanBeUsedAndALevelWithoutOneSaysSo) {
    Player player(Traveller());
    OpenMap(player);
    JourneyData unreachable = *Journey().journeyData;
    unreachable.journeyId = kEarlierJourney;
    // Both the map's background and the first level's picture point to an address where nothing
    // answers.
    unreachable.bgPicUrl = unreachable.journeyDatas->front().url = "http://127.0.0.1:1/gone.jpg";
    Journey().SaveJourneyDataToCache(unreachable);

    player.Restart();
    // The host has to be out of reach too, or its intact journey would replace the damaged one.
    PerRun<ContentServer>().url = "http://127.0.0.1:1";
    OpenMap(player)
        .Wait(0.5)
        .Shot("journey_map_bare")
        .TapNode("Map/SafeArea/Play")
        .WaitForText("No network, please check!");
    EXPECT_FALSE(player.TapNode("CloseButton").Wait(1).Find<LoadJourneyGamePopup>());
}

TEST(JourneyPlay, ClosingTheLoaderGivesTheLevelUp) {
    Player player(Traveller());
    // The three seconds give a download that is still running time to finish; it must not open the
    // level after the player has given up.
    OpenMap(player).TapNode("Map/SafeArea/Play").TapNode("CloseButton").Wait(3);
    EXPECT_FALSE(player.Find<GamePanel>());
    EXPECT_FALSE(player.Find<LoadJourneyGamePopup>());
    // Giving up once does not block the level for the next attempt.
    PlayFromMap(player);
}

TEST(JourneyPlay, ClosingTheAnnouncementGoesOnWithTheHomePopups) {
    Player player(Traveller(/*announcementsSeen=*/0));
    // The daily reward, which follows it, is not given on the first day.
    player.RestartAfter(std::chrono::days(1)).TapNode("Head/Close").WaitFor<GetRewardPopup>();
    // Looks again after a second, since a popup that came and went would also have satisfied the
    // wait above.
    EXPECT_TRUE(player.Wait(1).Find<GetRewardPopup>());
    EXPECT_FALSE(player.Find<JourneyPopup>());
}

TEST(JourneyPlay, AReusedPostcardNeverHoldsAnotherOnesPicture) {
    Player player(Traveller());
    OpenMap(player);
    std::vector<JourneyAwardData> cards;
    // Steps of type 0 bring no postcard and are passed over.
    for (const JourneyPuzzleData& level : *Journey().journeyData->journeyDatas)
        if (level.journeyStepType != 0) cards.push_back(level.awardData);
    JourneyAwardPrefab& postcard = MakePostcard(player.App().AddCanvas().AddChild("Postcard"));

    postcard.Init(cards[0]);
    player.WaitUntil("its picture", [&] { return postcard.Picture() != nullptr; });
    postcard.Init(cards[1]);
    // Checked without waiting: the old picture has to go as soon as the card is given new data,
    // not when the new picture arrives.
    EXPECT_FALSE(postcard.Picture());
    // This award names no picture, so the card must stay empty. The wait gives the download for
    // the second card time to arrive, and it must not be shown on this one.
    postcard.Init({.awardId = 7});
    player.Wait(1);
    EXPECT_FALSE(postcard.Picture());
    EXPECT_FALSE(postcard.frameImage->GetTexture());
}

TEST(JourneyPlay, TheLastLevelEndsTheJourneyWithItsPostcard) {
    constexpr int kLast = JourneyDataManager::MaxLevel;
    PlayerOptions options = Traveller();
    // Keeps the hook that Traveller made and runs it first, then puts the player at the last
    // level. The old hook is captured before the assignment replaces it.
    options.beforeStart = [earlier = options.beforeStart] {
        earlier();
        Journey().SaveJourneySave({.journeyCurrentLevel = kLast, .journeyId = kHostJourney});
    };
    Player player(options);
    PlayFromMap(OpenMap(player).WaitForText(Level(kLast)));
    player.Solve().WaitForText("The Journey is Complete!").WaitFor<GetRewardPopup>();
    // There is no level to go on to, so the end panel must not offer one.
    EXPECT_FALSE(player.Find("NextLevel"));
    // Its label names the level that would come next.
    EXPECT_EQ(player.Find<JourneyGameOverView>()->levelText->GetText(), Level(kLast + 1));

    TapPastPopups(player, "More").Wait(1);
    // The way back leads to the map, which shows the end of the journey in place of a level to
    // play.
    EXPECT_FALSE(player.Find<JourneyGameOverView>());
    EXPECT_TRUE(player.Sees("The Journey is Complete!")) << "on the map";
    EXPECT_FALSE(player.Sees(Level(kLast)));
    const auto postcards = Journey().LoadJourneyAwardSave().journeyAwardDatas;
    // The last level pays its postcard once, saved under its own number and not under the next one
    // that the label shows.
    ASSERT_EQ(postcards.size(), 1u);
    EXPECT_EQ(postcards[0].level, kLast);
    EXPECT_THAT(player.App().Logged().Errors(), ::testing::IsEmpty());
}

}  // namespace
}  // namespace mosaria
