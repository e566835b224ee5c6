/*
 * Plays whole sessions through a simulated player and checks when ads come up, what they pay and
 * under which placement they are reported. Regular builds the starting state, CloseAd and WatchAd
 * deal with the card on the screen, and the tests then read diamonds, hints and telemetry.
 * AdsShown empties the captured lines as it reads them, so a check covers what happened since the
 * one before it and the order of the checks matters. The waits belong to the scenarios too, since
 * they bring the next ad due.
 */
#include <gmock/gmock.h>

#include "ads_analytics/ads/house/house_card.h"
#include "ads_analytics/analytics/app_analytic_handler.h"
#include "game_screen/tools/hint_balance.h"
#include "platform/io/preferences.h"
#include "player/earlier_life.h"
#include "player/player.h"
#include "puzzle_engine/board/puzzle.h"
#include "services/progress/journey_data_manager.h"
#include "services/settings/shared_preferences.h"
#include "support/telemetry_capture.h"

namespace mosaria {
namespace {

using namespace std::chrono_literals;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr std::string_view kBanner = "HouseBanner/SafeArea/Banner";
/// Until the last kind of ad has been set up and has loaded.
constexpr double kSetUpSeconds = 17;
// Waited between one full-screen ad and the next interstitial that a test expects.
constexpr double kGapSeconds = 121;

/// Somebody who has the journey open to them and no hint left, and whom no popup or lesson interrupts.
PlayerOptions Regular(bool acceptsAds) {
    return {.acceptsAds = acceptsAds, .beforeStart = [] {
                // Once FirstOpen is stored, the hook leaves the player alone; without this a
                // restart would put the hint balance back to zero and undo what a test has earned.
                if (Prefs().Has("FirstOpen")) return;
                Prefs().SetInt(kCompletedPuzzlesKey, JourneyDataManager::kPuzzlesToUnlock);
                SeeJourneyAnnouncement(1, 3);
                FinishFirstRunLessons();
                Prefs().SetInt("HasShowFavorablePopup", 1);
                // With no hint in stock, a tap on the hint button has to lead to an ad, and the
                // balance later counts just what ads have paid.
                StoreHintBalance(0);
            }};
}

/// Gives the card `seconds` before closing it. A reward takes three.
Player& SitThroughAd(Player& player, double seconds) {
    // Finding the card first makes the seconds count from its appearance and not from the tap that
    // asked for it.
    player.WaitFor<HouseCard>();
    return player.Wait(seconds).TapText("Close").Wait(1);
}

// Stays a tenth of a second longer than a reward takes, so the ad pays.
Player& WatchAd(Player& player) {
    return SitThroughAd(player, 3.1);
}

// Closes the card as soon as it is there. A rewarded ad then pays nothing; for an interstitial it
// is simply the way past.
Player& CloseAd(Player& player) {
    return SitThroughAd(player, 0);
}

/// Back to front.
std::vector<std::string> TextsOnScreen() {
    std::vector<std::string> texts;
    // Nodes without text are left out, so comparing two of these lists notices a new popup or a
    // changed number, but not a change in pictures alone.
    for (const VisibleNode& visible : VisibleNodes())
        if (visible.text) texts.push_back(*visible.text);
    return texts;
}

/// The ads shown since the last call, each as "event placement".
std::vector<std::string> AdsShown(TelemetryCapture& telemetry) {
    constexpr std::string_view kMark = "_ad_show trigger_timing=";
    std::vector<std::string> shown;
    // Taking the lines also discards those of other events, but telemetry.Count still knows them
    // afterwards.
    for (std::string& line : telemetry.TakeLines()) {
        const std::size_t mark = line.find(kMark);
        if (mark == std::string::npos) continue;
        // For example, reward_ad_show trigger_timing="hint_1" first becomes reward "hint_1" and
        // then, without its quotes, reward hint_1. Whatever follows the placement on the line
        // would stay in the result.
        std::erase(line.replace(mark, kMark.size(), " "), '"');
        shown.push_back(line);
    }
    return shown;
}

TEST(DeclinedAds, NoneEverAppearsAndTheButtonsThatWouldShowOneDoNothing) {
    Player player(Regular(/*acceptsAds=*/false));
    player.Restart();
    TelemetryCapture& telemetry = TelemetryCapture::Install();
    // Taps the button and compares the texts a second later with those from before the tap.
    const auto expectNothingHappens = [&](std::string_view button) {
        const std::vector<std::string> before = TextsOnScreen();
        player.TapNode(button).Wait(1);
        EXPECT_EQ(TextsOnScreen(), before) << button;
    };
    player.Wait(kSetUpSeconds);
    expectNothingHappens("Gems");
    // An absence of 200 seconds brings an ad to a player who accepts them, and sitting idle at a
    // board brings the hint offer; here both have to pass without a trace.
    player.LeaveInBackground(200s).Wait(1).OpenPicture(0).Play(Pieces(36)).Wait(21);
    EXPECT_FALSE(player.Find(kBanner));
    EXPECT_FALSE(player.Find("HintOffer"));
    expectNothingHappens("ToolBar/Hint");

    // The reward's buttons fade in for a second once they can be reached.
    player.Solve().WaitUntil("the reward",
                             [&] { return player.Find("Triple") && player.Find("Triple")->IsReachable(); });
    player.Wait(1);
    expectNothingHappens("Triple");
    player.TakeReward().LeaveEndPanel();
    // The player starts with 100 and the plain reward is 5. Had Triple worked, there would be 115.
    EXPECT_EQ(player.Diamonds(), 105);
    EXPECT_EQ(StoredHintBalance(), 0);
    // Without a trigger the empty list below would prove little, as no placement might have been
    // reached.
    EXPECT_EQ(telemetry.Count("interstitial_ad_trigger"), 1) << "an interstitial was due";
    EXPECT_THAT(AdsShown(telemetry), IsEmpty());
    EXPECT_THAT(player.App().Logged().Errors(), IsEmpty());
}

TEST(AcceptedAds, OneThatIsWatchedPaysAndOneClosedEarlyDoesNot) {
    Player player(Regular(/*acceptsAds=*/true));
    TelemetryCapture& telemetry = TelemetryCapture::Install();
    CloseAd(player.TapNode("Gems").TapText("Watch Ad"));
    EXPECT_EQ(player.Diamonds(), 100);
    EXPECT_TRUE(WatchAd(player.TapNode("Gems").TapText("Watch Ad")).Sees("110"));
    // An ad is reported as shown even if it is closed too early to pay, hence two entries for one
    // payment of ten.
    EXPECT_THAT(AdsShown(telemetry), ElementsAre("reward home_free_diamonds", "reward home_free_diamonds"));

    CloseAd(player.OpenPicture(0).Play(Pieces(36)).TapNode("ToolBar/Hint"));
    EXPECT_EQ(StoredHintBalance(), 0);
    WatchAd(player.TapNode("ToolBar/Hint"));
    EXPECT_EQ(StoredHintBalance(), 1);
    // The offer to an idle player is worth two, and comes although no ad was loaded when the last one paid.
    WatchAd(player.TapNode("HintOffer"));
    // One hint from the button and two from the offer.
    EXPECT_EQ(StoredHintBalance(), 3);
    EXPECT_THAT(AdsShown(telemetry), ElementsAre("reward hint_1", "reward hint_1", "reward hint_2"));

    // Closing early leaves the button usable, so the same reward can be tripled at the second
    // attempt.
    CloseAd(player.Solve().TapNode("Triple"));
    EXPECT_EQ(player.Diamonds(), 110);
    WatchAd(player.TapNode("Triple")).LeaveEndPanel();
    EXPECT_THAT(AdsShown(telemetry), ElementsAre("reward triple_diamonds", "reward triple_diamonds"));
    // Gems, hint, offer and triple were each watched once. This count spans the whole test,
    // although AdsShown has emptied the lines three times by now.
    EXPECT_EQ(telemetry.Count("reward_ad_rewarded"), 4);
    // The reward of 5 is paid threefold, 110 + 15. Reading it after a restart shows that it was
    // stored.
    EXPECT_EQ(player.Restart().Diamonds(), 125);
}

TEST(AcceptedAds, InterstitialsComeAroundAPuzzleAndAfterAnAbsence) {
    Player player(Regular(/*acceptsAds=*/true));
    // A new player is spared interstitials at all placements but leaving a puzzle, so this player
    // starts a second time before the checks begin.
    player.Restart();
    TelemetryCapture& telemetry = TelemetryCapture::Install();
    CloseAd(player.Wait(kSetUpSeconds).LeaveInBackground(200s));
    // The same placement gives an app-open ad after the shorter absence and an interstitial after
    // this longer one.
    CloseAd(player.Wait(kGapSeconds).LeaveInBackground(400s));
    EXPECT_THAT(AdsShown(telemetry),
                ElementsAre("appopen app_resume_from_background", "interstitial app_resume_from_background"));

    // The ad on entering is left open here, so that the banner can be looked at beneath it.
    player.OpenPicture(0).Wait(kGapSeconds).Play(Pieces(36)).Wait(2);
    EXPECT_FALSE(player.Find(kBanner).value().IsReachable()) << "the card covers the banner too";
    // Reads from the inside out: the inner call closes the ad on entering, the outer one the ad
    // that GoBack brings up.
    CloseAd(CloseAd(player).Place(1).Wait(kGapSeconds).GoBack());
    EXPECT_FALSE(player.Find(kBanner));

    // The picture is opened again well within the gap after the last ad, so resuming it shows none
    // and the next one comes with the solved puzzle.
    CloseAd(player.OpenPicture(0).Continue().Wait(kGapSeconds).Solve());
    EXPECT_FALSE(player.Find(kBanner));
    EXPECT_EQ(player.TakeReward().Diamonds(), 105);
    EXPECT_THAT(AdsShown(telemetry), ElementsAre("interstitial jigsaw_level_enter", "interstitial jigsaw_level_exit",
                                                 "interstitial jigsaw_level_complete"));
    // Two gaps, about 242 seconds, are spent at the board, which is more than two minutes and less
    // than five. The 259 seconds waited in the menus would take the sum past five.
    EXPECT_EQ(telemetry.Count("d0_2m_play"), 1);
    EXPECT_EQ(telemetry.Count("d0_5m_play"), 0) << "time in the menus is not play";
}

TEST(AcceptedAds, AJourneyHasInterstitialsFromItsThirdLevelOn) {
    Player player(Regular(/*acceptsAds=*/true));
    player.Restart();
    TelemetryCapture& telemetry = TelemetryCapture::Install();
    player.Wait(kSetUpSeconds).TapNode("JourneyToggle").TapNode("Map/SafeArea/Play").WaitForBoard();
    player.Solve().TakeReward().TapText("Level 2").WaitForBoard();
    // Neither finishing the first level nor entering the second has shown an ad.
    EXPECT_THAT(AdsShown(telemetry), IsEmpty());

    CloseAd(player.Solve()).TakeReward();
    CloseAd(player.Wait(kGapSeconds).TapText("Level 3"));
    WatchAd(player.WaitForBoard().TapNode("ToolBar/Hint"));
    // An ad in the journey is reported twice, under its own kind and again as travel_int or
    // travel_rv.
    EXPECT_THAT(AdsShown(telemetry), ElementsAre("interstitial jigsaw_level_complete",
                                                 "travel_int jigsaw_level_complete", "interstitial jigsaw_level_enter",
                                                 "travel_int jigsaw_level_enter", "reward hint_1", "travel_rv hint_1"));
}

TEST(AcceptedAds, TheBannerStaysBelowThePiecesInTheTray) {
    constexpr int kPiecesForTwoRows = 144;
    for (const Vec2i screenSize : {Vec2i(540, 1170), Vec2i(900, 1200)}) {
        PlayerOptions options = Regular(/*acceptsAds=*/true);
        options.device.screenSize = screenSize;
        Player player(options);
        for (const auto& [picture, count] : {std::pair(0, 36), std::pair(1, kPiecesForTwoRows)}) {
            SCOPED_TRACE(fmt::format("{} pieces, {} wide", count, screenSize.x));
            player.OpenPicture(picture).Play(Pieces(count));
            player.WaitUntil("the banner", [&] { return player.Find(kBanner).has_value(); });
            const float bannerTop = player.Find(kBanner)->rect.Top();
            int seen = 0;
            for (const VisibleNode& visible : VisibleNodes()) {
                // Counts a piece by the picture node below it; other visible nodes of the tray and
                // the board are passed over.
                if (visible.node->Name() != "Image" || !visible.node->FindAbove<PuzzlePiece>()) continue;
                // Heights grow upwards here, so a bottom edge greater than the banner's top lies
                // above the banner.
                EXPECT_GT(visible.rect.Bottom(), bannerTop);
                ++seen;
            }
            // Guards against a loop that found no pieces and so checked nothing. Two rows must
            // show at least twice as many as one.
            EXPECT_GE(seen, count == kPiecesForTwoRows ? 8 : 4);

            // Leaving is the one placement from which a new player is not spared.
            if (player.GoBack().Find<HouseCard>()) CloseAd(player);
        }
    }
}

}  // namespace
}  // namespace mosaria
