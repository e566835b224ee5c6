/*
 * Drives the home tab as a player would and checks the picture feed, the carousel, the daily
 * reward, the continue card and the category names. Most feed tests start a FeedServer, point the
 * game at it with On, and switch it off or hold a category back to bring about failures and late
 * answers. They then compare the rows that the list holds and the number of requests the server
 * has counted. Feed gives access to the game's own view, so positions can be set directly where a
 * gesture is not the point.
 */
#include <gmock/gmock.h>

#include "menu_pages/home/category_bar.h"
#include "menu_pages/home/home_tree_scroll_view.h"
#include "menu_pages/home/last_progress.h"
#include "menu_pages/home/library_page_view.h"
#include "menu_pages/home/library_panel.h"
#include "menu_pages/home/picture_rows.h"
#include "platform/io/preferences.h"
#include "player/player.h"
#include "services/content/category_picture_local_data.h"
#include "services/save/save_app_service.h"
#include "support/feed_server.h"
#include "ui_framework/messaging/event_queue_manager.h"

namespace mosaria {
namespace {

using namespace std::chrono_literals;
using testing::Contains;
using testing::Each;
using testing::StartsWith;

std::string AnyPicture() {
    return *EncodePng(Bitmap::Filled({8, 8}, Color::White()));
}

// Takes the content from the test's own server, which can fail, hold back and count what it is
// asked for.
PlayerOptions On(const FeedServer& server) {
    PlayerOptions options;
    options.launch.contentUrl = server.Url();
    options.device.patience = 200ms;
    return options;
}

// Looked up at each call and not kept, so that it also serves after a restart.
HomeTreeScrollView& Feed() {
    return *LibraryPanel::Find()->libraryTreeScrollView;
}

ScrollView& FeedScroll() {
    return Feed().mLoopListView->Scroll();
}

// The bar is moved into the holder at the top while it is pinned and is then the holder's one
// child.
bool IsBarPinned() {
    return Feed().mStickeyHeadItemTopPosition->ChildCount() == 1;
}

/// Of the rows that exist, from the top.
std::vector<std::string> PictureIds() {
    std::vector<std::string> ids;
    // The list keeps rows only around the viewport, so this is a window on the feed and not the
    // whole of it. Cells that are hidden do not count.
    for (const ListRow* row : Feed().mLoopListView->ShownRows())
        for (const auto* cell : row->GetNode().FindAllBelow<BasePictureItemViewComponent>())
            if (cell->IsShown()) ids.push_back(cell->ItemData()->PictureID());
    return ids;
}

void WaitForPicture(Player& player, const std::string& id) {
    // Asks for exactly one, so a picture that is listed twice does not end the wait.
    player.WaitUntil(id, [&] { return std::ranges::count(PictureIds(), id) == 1; });
}

void FlingUp(Player& player) {
    player.Host().Fling({270, 200}, {270, 900}, 0.08);
    player.Wait(0.4);
}

TEST(HomeFeed, PagesToItsEndUnderAPinnedBarAndRidesOutAFailedPage) {
    FeedServer server(70, AnyPicture());
    Player player(On(server));
    EXPECT_TRUE(IsBarPinned()) << "the first day opens on the pictures";

    server.isDown = true;
    const int requests = server.PageRequests();
    // Jumping to the bottom is what makes the feed ask for its next page, which now fails.
    FeedScroll().SetNormalizedPosition(0);
    player.Wait(1);
    EXPECT_EQ(server.PageRequests(), requests + 1) << "a failed page is not asked for again and again";

    server.isDown = false;
    // Stops when the logo that ends the feed turns up; the limit of eight keeps a feed that never
    // ends from hanging the test.
    for (int fling = 0; fling < 8 && !player.Find("EndLogo/Logo/Name"); ++fling) FlingUp(player);
    // The server numbers its pictures from 0, so the last of 70 is 69.
    EXPECT_EQ(PictureIds().back(), "238-69");
    // Two rows stand ahead of the pictures, 70 pictures in pairs make 35 rows, and the end logo
    // takes one more.
    EXPECT_EQ(Feed().mLoopListView->Count(), 2 + 35 + 1);
    EXPECT_TRUE(IsBarPinned());

    player.TapText("New");
    WaitForPicture(player, "235-0");
    EXPECT_TRUE(IsBarPinned());
    // The finger moves down the screen, which brings the rows above back into view and releases
    // the bar.
    player.Host().Drag({270, 500}, {270, 300}, 0.2);
    player.Wait(0.5);
    EXPECT_FALSE(IsBarPinned());
}

TEST(HomeFeed, ACategoryChosenWhileAnotherLoadsGetsItsTurnAndTheOtherIsNotLost) {
    FeedServer server(4, AnyPicture());
    Player player(On(server));
    // Cats is asked for first and gets no answer, so Dogs is chosen while that request is still
    // open.
    server.heldCategory = FeedServer::kCats;
    player.TapText("Cats").TapNode("Expand").Wait(0.4).TapText("Dogs").Wait(0.4);
    EXPECT_THAT(PictureIds(), testing::IsEmpty());

    server.heldCategory = 0;
    WaitForPicture(player, "2-0");
    // The answer for Cats arrives as well, but must not mix its pictures into the category now
    // chosen.
    EXPECT_THAT(PictureIds(), Each(StartsWith("2-")));
    EXPECT_TRUE(IsBarPinned()) << "even over a short list";
    player.TapText("Cats");
    WaitForPicture(player, "1-0");
}

TEST(HomeFeed, WithoutAServerTheBuiltInPicturesShowAndLaterDaysOfferToTryAgain) {
    FeedServer server(4, AnyPicture());
    server.isDown = true;
    Player player(On(server));
    // On the first day a failed feed falls back to the pictures that ship with the game.
    EXPECT_THAT(PictureIds(), Contains(CategoryPictureLocalData::Instance().GetPreset8().front().Code));

    // The daily reward covers the feed on the second day and has to be taken first.
    player.RestartAfter(24h).TapText("Get").WaitForText("Try again");
    server.isDown = false;
    player.TapText("Try again");
    WaitForPicture(player, "235-0");
    player.WaitForText("Dogs");
}

TEST(HomeFeed, APullShowsTheIndicatorForAWhileAndFetchesNothingTwice) {
    FeedServer server(4, AnyPicture());
    Player player(On(server));
    Feed().MoveToTop();
    const int rows = Feed().mLoopListView->Count();
    const int requests = server.PageRequests();

    player.Host().Fling({270, 1000}, {270, 120}, 0.12);
    // The indicator is a row of its own, so it shows in the count and shifts the index of the rows
    // after it.
    EXPECT_EQ(Feed().mLoopListView->Count(), rows + 1);
    player.Wait(2);
    EXPECT_EQ(Feed().mLoopListView->Count(), rows);
    EXPECT_EQ(server.PageRequests(), requests);
    // Putting a row in and taking it out again must leave one carousel and one category bar, not a
    // second copy of either.
    EXPECT_EQ(Feed().GetNode().FindAllBelow<LibraryPageView>().size(), 1u);
    EXPECT_EQ(Feed().GetNode().FindAllBelow<MainStickyHeadCategoryList>().size(), 1u);
}

TEST(HomeFeed, APullOnALongCachedFeedAsksOnceAndFetchesItWhenTheServerIsBack) {
    FeedServer server(60, AnyPicture());
    Player player(On(server));
    WaitForPicture(player, "238-0");
    server.isDown = true;
    player.Restart().Wait(5);
    // Pulls down by the given distance from the top and returns how many pages were asked for
    // because of it.
    const auto requestsAfterPull = [&](float distance) {
        Feed().MoveToTop();
        const int before = server.PageRequests();
        player.Host().Drag({270, 1000}, {270, 1000 - distance}, 1);
        player.Wait(2);
        return server.PageRequests() - before;
    };
    // A short pull is not enough to ask. A long one asks once while the server is down, once more
    // when it is back, and not again after the feed has been fetched.
    EXPECT_EQ(requestsAfterPull(150), 0);
    EXPECT_EQ(requestsAfterPull(700), 1);
    server.isDown = false;
    EXPECT_EQ(requestsAfterPull(700), 1);
    EXPECT_EQ(requestsAfterPull(700), 0);
}

TEST(HomeFeed, TheIndicatorGoesWithoutMovingThePicturesOfAPlayerWhoHasScrolledOn) {
    FeedServer server(60, AnyPicture());
    Player player(On(server));
    WaitForPicture(player, "238-0");
    Feed().MoveToTop();
    VirtualList& list = *Feed().mLoopListView;
    const int rows = list.Count();
    player.Host().Fling({270, 1000}, {270, 300}, 0.3);
    ASSERT_EQ(list.Count(), rows + 1);

    // The player is now well below the indicator when its time runs out.
    list.MoveToRow(8, -100);
    const auto shown = PictureIds();
    player.Wait(2);
    EXPECT_EQ(list.Count(), rows);
    EXPECT_EQ(PictureIds(), shown);
    // What was row 8 is row 7 once the indicator has gone, and it must still stand where it was,
    // 100 below the corner.
    EXPECT_NEAR(list.CornerInViewport(*list.ShownRow(7)).y, 100, 1);
}

TEST(HomeFeed, ReturnsToItsTopOnceAfterTheFirstPuzzle) {
    Player player;
    // Scrolls away from the top, visits the other tab and tells whether the feed has gone back by
    // itself.
    const auto isAtTopAfterVisit = [&](int completed) {
        Prefs().SetInt("jigsaw_complete_num", completed);
        Feed().mLoopListView->MoveToRow(4);
        player.TapNode("JourneyToggle").Wait(0.5).TapNode("LibraryToggle").Wait(0.5);
        return Feed().mLoopListView->NearestRow() == 0;
    };
    // Two completed puzzles do not send the feed up, nor do they use up the one return that the
    // next line expects.
    EXPECT_FALSE(isAtTopAfterVisit(2));
    EXPECT_TRUE(isAtTopAfterVisit(1));
    EXPECT_FALSE(isAtTopAfterVisit(1));
}

TEST(HomeFeed, RowsFollowTheWindowFromPhoneToTabletAndKeepThePlace) {
    FeedServer server(60, AnyPicture());
    Player player(On(server));
    // Past the two rows ahead of the pictures, twelve rows of two hold pictures 0 to 23, so 238-24
    // is first in this row. It also begins a row of three, as 24 divides by both.
    Feed().mLoopListView->MoveToRow(2 + 12);
    for (const auto& [size, perRow] : {std::pair{Vec2i(900, 1200), 3u}, {Vec2i(540, 1170), 2u}}) {
        player.Host().Resize(size);
        player.Wait(0.1);
        const ListRow& top = *Feed().mLoopListView->ShownRow(Feed().mLoopListView->NearestRow());
        const auto& cells = top.GetNode().Get<PictureItemList>()->Items();
        ASSERT_EQ(cells.size(), perRow);
        EXPECT_EQ(cells.front()->ItemData()->PictureID(), "238-24");
        EXPECT_NEAR(cells.back()->GetNode().RectIn(top.GetNode()).Right(), top.GetNode().LocalRect().Right() - 47, 1);
    }
}

TEST(Carousel, TurnsByItselfAndByAFlick) {
    Player player;
    Feed().MoveToTop();
    player.WaitForText("June");
    VirtualList& pages = *player.WaitFor<LibraryPageView>().mLoopListView;
    const int dailyPage = pages.NearestRow();
    // Nobody touches the carousel here; it has six seconds to turn on its own.
    player
        .WaitUntil(
            "the next page", [&] { return pages.NearestRow() == dailyPage + 1; }, 6)
        .Wait(1);

    const Vec2 middle = ScreenCenter(pages.GetNode());
    player.Host().Fling(middle, middle + Vec2(60, 0), 0.05);
    player.Wait(1);
    EXPECT_EQ(pages.NearestRow(), dailyPage);
    // A corner at exactly 0 means that the page has settled and is not still sliding.
    EXPECT_EQ(pages.CornerInViewport(*pages.ShownRow(dailyPage)).x, 0);
}

TEST(Carousel, KeepsWhatItShowsAndAsksNoMoreWhenTheServerAnswersWithoutData) {
    const FeedServer bannerless(4, AnyPicture());
    const std::string stored = R"({"code": 0, "data": {"dailyBanner": {"date": "2026-03-05", "imgUrl": ")" +
                               bannerless.Url() + R"(/daily.jpg"}}})";
    const auto file = [] { return DataFolder() / "banner_cache.json"; };
    PlayerOptions options = On(bannerless);
    options.beforeStart = [&] { ASSERT_TRUE(WriteFile(file(), stored)); };
    Player player(options);
    Feed().MoveToTop();
    // The stored banner is on the screen first. The file changing shows that the server's answer
    // has arrived, so the checks below do not run too early.
    player.WaitForText("March").WaitForText("5").WaitUntil("the answer", [&] { return *ReadFile(file()) != stored; });
    // The stored answer is now empty, while the page still shows the date from before.
    EXPECT_FALSE(ReadJsonFile<HomeBannerDataResponse>(file(), JsonForm::Stored)->Data);

    const int asked = bannerless.BannerRequests();
    player.TapNode("JourneyToggle").Wait(0.5).TapNode("LibraryToggle").Wait(0.5);
    EXPECT_EQ(bannerless.BannerRequests(), asked);
    EXPECT_TRUE(player.Sees("March"));
}

TEST(DailyReward, IsPaidOnceADayFromTheSecondDayOnHoweverOftenItWasQueued) {
    // Two entries that hold the queue up, so that the home tab is shown three times before the reward's turn.
    Player player({.beforeStart = [] {
        for (int entry = 0; entry < 2; ++entry) EventQueueManager::Instence().EnqueueEvent([] {});
    }});
    const auto comeBackTwice = [&] {
        for (int visit = 0; visit < 2; ++visit)
            player.TapNode("JourneyToggle").Wait(0.5).TapNode("LibraryToggle").Wait(0.5);
    };
    comeBackTwice();
    EXPECT_FALSE(player.Sees("Get"));

    player.RestartAfter(24h);
    comeBackTwice();
    // The reward adds 5 to the 100 a player starts with. The three seconds leave time for a second
    // popup, which must not come.
    player.TapText("Get").WaitForText("105").Wait(3);
    EXPECT_FALSE(player.Sees("Get"));
    EXPECT_TRUE(EventQueueManager::Instence().IsQueueEmpty());

    // Same day, new start: the payment has to be remembered across runs.
    player.Restart();
    comeBackTwice();
    EXPECT_FALSE(player.Sees("Get"));
}

TEST(ContinueCard, OffersTheLastUnfinishedPuzzleUntilItIsSwipedAway) {
    Player player({.beforeStart = [] {
        const std::string id = CategoryPictureLocalData::Instance().GetPreset8().front().Code;
        SaveAppService::AddPlayedGame({.PuzzleId = id, .PlacedCount = 9, .TotalCount = 36});
        // The finished puzzle was played last, so the card has to pass over it to the one at 9 of
        // 36, which is 25%.
        SaveAppService::AddPlayedGame({.PuzzleId = "finished", .PlacedCount = 36, .TotalCount = 36});
    }});
    player.WaitForText("25%").Wait(0.7);
    const Vec2 card = ScreenCenter(player.WaitFor<LastProgress>().GetNode());
    // A short drag that goes mostly sideways dismisses the card.
    player.Host().Drag(card, card + Vec2(41, 10), 0.1);
    player.Wait(0.7);
    EXPECT_FALSE(player.Sees("25%"));
    // The swipe must not count as a tap, which would have left the library for the puzzle.
    EXPECT_TRUE(LibraryPanel::Find()->IsShown());
}

TEST(CategoryNames, AreShownAsTheServerSendsThem) {
    // The server has no Italian and answers in English, although the game's own texts have "For You" in Italian.
    Player player({.device = {.locale = "it_IT"}});
    player.WaitForText("Landscapes");
    EXPECT_TRUE(player.Sees("For You"));
    EXPECT_FALSE(player.Sees("Per te"));
}

}  // namespace
}  // namespace mosaria
