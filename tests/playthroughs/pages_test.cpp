/*
 * Walks the menu tabs and their popups with taps and waits, and compares what the pages show with
 * saved data, recorded sounds, opened addresses and telemetry. Tests reach a page through OpenTab
 * and read its grid through PicturesOf or PictureIdsOf, which see only the rows that exist at that
 * moment. The offline tests replace the content address or reroute the host while the app is up
 * and before the page is opened, so that the page's own request meets the failure. Pages found
 * before a restart are looked up again after it.
 */
#include <gmock/gmock.h>

#include "content_host/addresses.h"
#include "game_screen/game_screen_hooks.h"
#include "localisation/localize.h"
#include "menu_pages/collections/collection_detail_grid_view.h"
#include "menu_pages/collections/collection_detail_panel.h"
#include "menu_pages/daily/daily_tree_scroll_view.h"
#include "menu_pages/daily/month_head.h"
#include "menu_pages/daily_tasks/daily_task_popup.h"
#include "menu_pages/home/picture_actions.h"
#include "menu_pages/home/picture_cells.h"
#include "menu_pages/my_puzzles/my_puzzles_scroll_view.h"
#include "menu_pages/popups/favorable_popup.h"
#include "menu_pages/popups/settings_panel.h"
#include "platform/headless/recording_audio.h"
#include "platform/headless/recording_device.h"
#include "platform/io/files.h"
#include "platform/io/http.h"
#include "platform/io/preferences.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "platform/ui/virtual_list.h"
#include "player/player.h"
#include "services/content/content_server.h"
#include "services/media/collections_list_manager.h"
#include "services/media/texture_service.h"
#include "services/save/save_app_service.h"
#include "services/settings/settings_game_manager.h"
#include "support/scripted_server.h"
#include "support/telemetry_capture.h"
#include "ui_framework/messaging/event_queue_manager.h"

namespace mosaria {
namespace {

using namespace std::chrono_literals;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr double kSlide = 0.5;
constexpr Vec2i kTablet{900, 1200};

Player& OpenTab(Player& player, const std::string& name) {
    return player.TapNode(name + "Toggle").Wait(kSlide);
}

/// Of the rows that exist, from the top.
std::vector<PictureItemPtr> PicturesOf(const VirtualList& list) {
    std::vector<PictureItemPtr> pictures;
    // Hidden cells are passed over, so a last row that is only partly filled adds just the
    // pictures it shows.
    for (const ListRow* row : list.ShownRows())
        for (const auto* cell : row->GetNode().FindAllBelow<BasePictureItemViewComponent>())
            if (cell->IsShown()) pictures.push_back(cell->ItemData());
    return pictures;
}

std::vector<std::string> PictureIdsOf(const VirtualList& list) {
    std::vector<std::string> ids;
    for (const PictureItemPtr& picture : PicturesOf(list)) ids.push_back(picture->PictureID());
    return ids;
}

// Keeps the host name but sends its requests to port 1 on loopback, where no content server
// answers. A restart in between does not matter to the callers, which cut the route after it.
void CutOffTheServer() {
    HttpClient::Current().RouteToLoopback(std::string(kContentHostName), 1);
}

TEST(Collections, OneIsEarnedBoughtPlayedAndFoundAgain) {
    Player player;
    OpenTab(player, "Collections").TapText("Storybook").TapText("Unlock");
    player.WaitForText(Localize("Not enough stars, Complete puzzles to earn more"));
    EXPECT_EQ(player.Diamonds(), 100);
    player.TapNode("Item2").WaitForText("Please unlock this collection first").GoBack();

    // One puzzle is played for its diamonds, and stands for the nine more that the price takes.
    OpenTab(player, "Library").OpenPicture(0).Play(Pieces(36)).Solve().TakeReward().CloseLuckyDouble().LeaveEndPanel();
    // The reward brings 100 to 105, and 45 more make exactly the price of 150, which is why the
    // balance must read 0 after the purchase.
    SaveAppService::SetDiamand(player.Diamonds() + 45);
    OpenTab(player, "Collections").TapText("Storybook").WaitForText("FREE").TapText("Unlock").Wait(0.1);
    EXPECT_EQ(player.Diamonds(), 0);
    EXPECT_FALSE(player.Sees("Unlock"));
    EXPECT_TRUE(player.Sees("0"));
    const std::string second = PictureIdsOf(*player.Find<CollectionDetailGridView>()->mLoopListView).at(1);
    player.OpenPicture(1).Play(Pieces(36)).Place(2).GoBack();
    EXPECT_TRUE(player.Sees("0")) << "the tab's balance follows";
    player.Restart();

    OpenTab(player, "MyPuzzles");
    const VirtualList& owned = *player.Find<MyPuzzlesScrollView>()->mLoopListView;
    EXPECT_THAT(PictureIdsOf(owned), ElementsAre(second));
    player.TapText("Completed");
    EXPECT_THAT(PictureIdsOf(owned), ElementsAre(testing::Ne(second)));
    player.TapNode("Lists/Collections").TapText("Storybook").Wait(kSlide);
    EXPECT_TRUE(player.Find<CollectionDetailPanel>());
    EXPECT_FALSE(player.Sees("FREE"));
    EXPECT_FALSE(player.Sees("Unlock"));
}

TEST(Collections, APurchaseReachesTheDiskWholeOrNotAtAllAndIsPaidOnce) {
    const UnlockedCategoryData collection{.CategoryId = 7, .Diamond = 150};
    // Each round lets one more file operation through before the disk fails, so the break moves
    // step by step through the save.
    for (int operationsLeft = 0; operationsLeft < 12; ++operationsLeft) {
        TestApp app;
        SaveAppService::SetDiamand(400);
        {
            // Returning true makes an operation fail. With 3 left, three calls see 3, 2 and 1 and
            // pass; the fourth sees 0 and fails, as do those after it. The inner scope ends the
            // faults before the save is read back.
            const FileFaults fullDisk([left = operationsLeft]() mutable { return left-- <= 0; });
            EXPECT_TRUE(SaveAppService::BuyCollection(collection));
            // Buying again reports success without charging, so 400 less 150 stays at 250.
            EXPECT_TRUE(SaveAppService::BuyCollection(collection));
            EXPECT_EQ(SaveAppService::GetDiamand(), 250);
        }
        SaveAppService::LoadSavedGameData();
        // Only two outcomes are whole: the collection with 250 diamonds, or no collection with the
        // full 400.
        EXPECT_EQ(SaveAppService::GetDiamand(), SaveAppService::IsCategoryUnlocked(7) ? 250 : 400) << operationsLeft;
    }
}

TEST(Collections, ALateAnswerOrCoverDoesNotFillThePageOfAnother) {
    Player player;
    const auto open = [](std::size_t index) {
        const auto page = std::make_shared<CollectionDetailOpenData>();
        page->itemData = CollectionsListManager::Instance().GetCollectionData().at(index);
        OpenCollectionPage(page);
        return page;
    };
    open(0);
    player.Wait(1);
    // The second has to be fetched, and is left in the same frame for the first, which is cached.
    open(1);
    const auto shown = open(0);
    player.Wait(1);

    const auto& page = *player.Find<CollectionDetailPanel>();
    const auto pictures = PicturesOf(*page.mGridView->mLoopListView);
    // Without this, an empty grid would let the loop below pass with nothing compared.
    ASSERT_THAT(pictures, testing::Not(IsEmpty()));
    for (const PictureItemPtr& picture : pictures) EXPECT_EQ(picture->CategoryID(), shown->CategoryID());
    EXPECT_EQ(page.mListBG->GetTexture(),
              player.App().Await(TextureService::Instance()->GetTexture(shown->GetPictureURL(), 0)));
}

TEST(DailyPage, TodaysPictureDoesItsTaskAndTheNextDayBringsARewardAndFreshTasks) {
    Player player;
    OpenTab(player, "Daily").TapNode("Today/Card").Play(Pieces(36)).Solve().TakeReward();
    player.CloseLuckyDouble().LeaveEndPanel();
    OpenTab(player, "Library").TapNode("DailyTasks").Wait(kSlide).Shot("tasks");
    const auto* tasks = &player.WaitFor<DailyTaskPopup>();
    EXPECT_TRUE(tasks->dailyCompleteItem->completeObj->IsShown());
    EXPECT_EQ(tasks->puzzle100CompleteItem->num->GetText(), "0");
    EXPECT_EQ(tasks->puzzleOnBoardItem->num->GetText(), "36");
    const std::string timeLeft = tasks->countdownText->GetText();
    player.Wait(1.1);
    // The countdowns are compared as text, which gives the right order as long as both have the
    // same number of digits. The 1.1 seconds make sure that a whole second has gone by.
    EXPECT_LT(tasks->countdownText->GetText(), timeLeft);

    const int diamonds = player.Diamonds();
    player.RestartAfter(24h).TakeReward();
    EXPECT_GT(player.Diamonds(), diamonds);
    // The popup seen before the restart belonged to the earlier run, so the pointer must be set
    // anew before it is read.
    tasks = &player.TapNode("DailyTasks").WaitFor<DailyTaskPopup>();
    EXPECT_FALSE(tasks->dailyCompleteItem->completeObj->IsShown());
    EXPECT_EQ(tasks->puzzleOnBoardItem->num->GetText(), "0");
    OpenTab(player.TapNode("CloseButton"), "Daily").WaitForText("1/30");
}

TEST(DailyPage, TheFloatingHeadFoldsItsMonthInPlaceAndAResizeKeepsThePlace) {
    Player player;
    OpenTab(player, "Daily").WaitForText("June");
    const auto& days = *player.Find<DailyTreeScrollView>();
    VirtualList& list = *days.mLoopListView;
    const MonthHead& floating = *days.mStickeyHeadItem;
    EXPECT_FALSE(floating.IsShown());
    const int rows = list.Count();

    // Today, June's head and its 7 rows, May's head, and then May's rows.
    list.MoveToRow(10 + 3);
    player.Wait(0.1);
    ASSERT_TRUE(floating.IsShown());
    EXPECT_EQ(floating.nameText->GetText(), "May");
    player.Tap(floating.GetNode()).Wait(0.3).Shot("daily_folded");
    // May's 31 pictures stand two to a row, which makes 16 rows to fold away. Counted from 0,
    // today is row 0, June's head 1 and its rows 2 to 8, so May's own head is row 9. With that at
    // the top, the floating copy is not needed.
    EXPECT_EQ(list.Count(), rows - 16);
    EXPECT_EQ(list.NearestRow(), 9);
    EXPECT_FALSE(floating.IsShown());

    // With May folded, April's head is row 10 and its first pictures row 11, so this is April's
    // fourth row. Newest first and two to a row, it starts with the 24th, after 30 to 25 in the
    // three rows above.
    list.MoveToRow(11 + 3);
    player.Host().Resize(kTablet);
    player.Wait(0.1);
    // Three to a row now: today's row, June's head with 14 earlier pictures in 5 rows, May's head
    // alone, April's head with 30 in 10, and one more head with 31 in 11.
    EXPECT_EQ(list.Count(), 1 + (1 + 5) + 1 + (1 + 10) + (1 + 11));
    const auto& topRow = list.ShownRow(list.NearestRow())->GetNode();
    // The 24th now opens April's third row, so the place is kept by picture and not by row number.
    EXPECT_EQ(topRow.FindBelow<BasePictureItemViewComponent>()->ItemData()->PictureID(), "20260424");
    EXPECT_EQ(floating.nameText->GetText(), "April");
}

TEST(Offline, ThePagesShowWhatTheyCachedAndAnAnswerWithoutDataSpoilsNothing) {
    Player player;
    OpenTab(player, "Daily").WaitForText("June").Wait(1);
    OpenTab(player, "Collections").TapText("Storybook").WaitForText("FREE");
    const auto collection = CollectionsListManager::Instance().GetCollectionData().at(0);
    SaveAppService::AddUnlockCategory(
        {.CategoryId = collection.GetCategotyID(), .PictureURL = collection.PictureURL(), .Name = "Storybook"});
    const std::string cache = *ReadFile(DataFolder() / "daily_cache.json");

    ScriptedServer server;
    server.AnswerWith(R"({"code":500,"data":null})");
    player.Restart();
    PerRun<ContentServer>().url = server.Url();
    OpenTab(player, "Daily").WaitForText("June");
    // Shows that the bad answer was really asked for; otherwise the unchanged cache below would
    // prove nothing.
    EXPECT_THAT(server.Requests(), testing::Not(IsEmpty()));
    EXPECT_EQ(*ReadFile(DataFolder() / "daily_cache.json"), cache);

    player.Restart();
    CutOffTheServer();
    OpenTab(player, "Daily").WaitForText("June").Wait(1);
    EXPECT_FALSE(player.Sees("Try again"));
    EXPECT_TRUE(player.Find<DailyPictureItemComponent>()->mPicture->GetTexture());
    OpenTab(player, "MyPuzzles").TapNode("Lists/Collections").TapText("Storybook").Wait(kSlide);
    EXPECT_THAT(PicturesOf(*player.Find<CollectionDetailGridView>()->mLoopListView), testing::Not(IsEmpty()));
}

TEST(Offline, WithoutACacheEachPageSettlesAndTheDailyPageTriesAgain) {
    Player player;
    // The working address is kept aside, to be put back for the retry that succeeds.
    const std::string url = std::exchange(PerRun<ContentServer>().url, "http://127.0.0.1:1");
    OpenTab(player, "Collections").Shot("collections_offline");
    EXPECT_FALSE(player.Find("Loading/Arc"));
    for (const VisibleNode& visible : VisibleNodes())
        EXPECT_FALSE(visible.text && visible.node->Path().find("/Cards/") != std::string::npos)
            << "the list stays empty and silent";
    EXPECT_THAT(player.App().Logged().Errors(), Contains(testing::HasSubstr("获取分类列表失败: ")));

    // The button has to come back after a retry that fails, or the page would have no way on once
    // the server returns.
    OpenTab(player, "Daily").TapText("Try again").WaitForText("Try again");
    PerRun<ContentServer>().url = url;
    player.TapText("Try again").WaitForText("June");
    EXPECT_FALSE(player.Sees("Try again"));

    OpenTab(player, "MyPuzzles").TapText("Start a Puzzle").Wait(kSlide);
    EXPECT_TRUE(player.Find("LibraryPanel"));
}

TEST(MyPuzzles, ListsTheNewestFirstInRowsThatFollowTheWindow) {
    Player player;
    for (const char* id : {"a", "b", "c"})
        SaveAppService::AddPlayedGame({.PuzzleId = id, .PlacedCount = 1, .PictureURL = "none", .TotalCount = 36});
    OpenTab(player, "MyPuzzles");
    const VirtualList& list = *player.Find<MyPuzzlesScrollView>()->mLoopListView;
    EXPECT_THAT(PictureIdsOf(list), ElementsAre("c", "b", "a"));
    // Three puzzles at two to a row need two rows; the tablet window fits three and leaves one,
    // with the order unchanged.
    EXPECT_EQ(list.Count(), 2);
    EXPECT_FALSE(player.Sees("Start a Puzzle"));

    player.Host().Resize(kTablet);
    player.Wait(0.1);
    EXPECT_THAT(PictureIdsOf(list), ElementsAre("c", "b", "a"));
    EXPECT_EQ(list.Count(), 1);
    player.TapText("Completed").WaitForText("Puzzles you finish will appear here");
    EXPECT_EQ(list.Count(), 0);
}

TEST(Settings, EachSwitchTakesEffectAndSurvivesARestart) {
    Player player;
    OpenTab(player, "MyPuzzles").TapNode("Settings").Wait(1);
    TelemetryCapture& telemetry = TelemetryCapture::Install();
    // Counts the sounds that a tap on the switch adds. Sound gives 0 when turned off and 1 when
    // turned on again further down, so the new setting already governs the click.
    const auto clicksOf = [&](const std::string& row) {
        const std::size_t before = player.Host().Audio().played.size();
        player.TapNode(row + "/Switch").Wait(kSlide);
        return player.Host().Audio().played.size() - before;
    };
    const auto isAnythingHeard = [&] {
        // A voice counts as heard only while its end lies ahead of the current run time.
        return std::ranges::any_of(player.Host().Audio().played,
                                   [](const auto& voice) { return voice.endsAt > RunSeconds(); });
    };
    EXPECT_TRUE(isAnythingHeard());
    EXPECT_EQ(clicksOf("Music"), 0);
    EXPECT_FALSE(isAnythingHeard());
    EXPECT_EQ(clicksOf("Vibration"), 1);
    EXPECT_EQ(clicksOf("Sound"), 0);
    EXPECT_EQ(clicksOf("DoubleRow"), 0);
    EXPECT_THAT(telemetry.TakeLines(), ElementsAre(R"(set_doubleRow status="open")"));

    player.Restart().OpenPicture(0).Play(Pieces(36)).Place(2).GoBack();
    EXPECT_THAT(player.Host().Audio().played, IsEmpty());
    EXPECT_THAT(player.Host().GetDevice().vibrations, IsEmpty());
    EXPECT_TRUE(SettingsGameManager::Instance().IsDoubleRow());
    TelemetryCapture& later = TelemetryCapture::Install();
    const auto& page = OpenTab(player, "MyPuzzles").TapNode("Settings").WaitFor<SettingsPanel>();
    EXPECT_FALSE(page.toggleAudio->IsOn() || page.toggleMusic->IsOn() || page.toggleVibration->IsOn());
    EXPECT_TRUE(page.toggleDoubleRow->IsOn());
    // Showing a switch that is already on must not be reported as if the player had just turned
    // it.
    EXPECT_THAT(later.TakeLines(), testing::Not(Contains(testing::StartsWith("set_doubleRow"))));
    EXPECT_EQ(clicksOf("Sound"), 1);

    const auto& opened = player.Host().GetDevice().openedAddresses;
    player.TapText("Privacy Policy").Wait(0.4);
    // The page opens with a delay: nothing yet after 0.4 seconds, and both, in the order of the
    // taps, 0.6 seconds after the second. The reference follows the device's list, so it needs no
    // second reading.
    EXPECT_THAT(opened, IsEmpty());
    player.TapText("Terms of Use").Wait(0.6);
    EXPECT_THAT(opened, ElementsAre(testing::EndsWith("privacy.html"), testing::EndsWith("terms.html")));
    EXPECT_THAT(opened, Each(testing::Truly([](const std::string& file) { return FileExists(file); })));
}

TEST(Rating, IsAskedForAfterTheSecondPuzzleOfADay) {
    Player player;
    Prefs().SetInt("jigsaw_complete_num", 1);
    // One completion is already counted for the day, so the single puzzle played here is the
    // second.
    Prefs().SetString("Favorat_complete_count", "1_20260615");
    player.OpenPicture(0).Play(Pieces(36)).Solve().TakeReward().WaitForText("Do you like Mosaria?");
    player.TapNode("CloseButton").LeaveEndPanel();
    EXPECT_EQ(Prefs().GetInt("FavorablePopupShowCount"), 1);
}

TEST(Rating, AnyRatingEndsTheAskingAndOnlyFiveStarsOpenTheStore) {
    Player player;
    const auto& opened = player.Host().GetDevice().openedAddresses;
    int successors = 0;
    const auto ask = [&]() -> Player& {
        GameScreenHooks::Current().OnRatingPromptDue.Raise();
        // Queued behind the popup, this runs only once the popup has gone; the count is still 0
        // while the popup is open.
        EventQueueManager::Instence().EnqueueEvent([&] { ++successors; });
        return player.WaitForText("Do you like Mosaria?").Wait(kSlide);
    };

    ask().Shot("rating").TapText("OK").WaitForText("Please select the rating");
    EXPECT_EQ(successors, 0);
    player.TapNode("CloseButton").Wait(kSlide);
    EXPECT_EQ(Prefs().GetInt("FavorablePopupShowCount"), 0);

    // The last star tapped wins, so 2 replaces 5 and the store stays shut.
    ask().TapNode("Star5").TapNode("Star2").Wait(kSlide).Shot("rating_chosen");
    EXPECT_EQ(player.Find<FavorablePopup>()->GetCurStars(), 2);
    player.TapText("OK").Wait(kSlide);
    EXPECT_EQ(Prefs().GetInt("FavorablePopupShowCount"), 999);
    EXPECT_THAT(opened, IsEmpty());

    ask().TapNode("Star5").TapText("OK").Wait(kSlide);
    EXPECT_THAT(opened, ElementsAre("market://details?id=" + AppInfo::Current().identifier));
    EXPECT_EQ(successors, 3);
    EXPECT_FALSE(player.Find<FavorablePopup>());
}

}  // namespace
}  // namespace mosaria
