/*
 * Drives the ad service against a scripted network, with time moved on by the tests. A test asks
 * for an ad, plays the network's part by closing it, earning the reward or raising a notification,
 * and then checks the loads, the ads shown, the telemetry and the reward callback. The last tests
 * put the hint offer on top of the same fixture.
 */
#include <gmock/gmock.h>

#include "ads_analytics/ads/ad_background_manager.h"
#include "ads_analytics/ads/get_tips_ad_item.h"
#include "platform/io/preferences.h"
#include "platform/ui/button.h"
#include "platform/ui/progress_ring.h"
#include "support/scripted_ads.h"
#include "support/telemetry_capture.h"
#include "support/test_app.h"

namespace mosaria {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::IsEmpty;

// Seconds that cover the whole set-up, in which the app-open ad is loaded at about 16.
constexpr float kAllSetUp = 17;

struct Ads : testing::Test {
    /// One long frame, so that a boundary is met exactly.
    void Pass(float seconds) { app->App().Step(seconds); }

    // The telemetry of the set-up is taken and dropped, so that a later TakeLines holds what the
    // test itself caused.
    void SetUpAll() {
        app->Wait(kAllSetUp);
        sent.TakeLines();
    }

    // The request is tied to `asker`; resetting that scope makes the reward lapse.
    void AskForReward() {
        service.ShowRewardedAd(
            asker, [this] { ++rewards; }, TimingType::hint_1);
    }

    // Members are built from top to bottom: the app exists before the capture and the network are
    // installed, and the service is looked up after both.
    TestApp app;
    TelemetryCapture& sent = TelemetryCapture::Install();
    ScriptedAds& network = ScriptedAds::Install();
    AdService& service = *AdService::instance();
    Scope asker;
    int rewards = 0;
};

// This test does not use the fixture, so no scripted network is installed. Every call still has to
// return, and a reward callback that runs fails the test.
TEST(WithoutAnAdService, EveryRequestIsHarmless) {
    TestApp app;
    const Owner owner;
    AdService& service = *AdService::instance();
    service.ShowInterstitialAd(TimingType::jigsaw_level_exit, false);
    service.ShowRewardedAd(
        owner, [] { ADD_FAILURE(); }, TimingType::hint_1);
    service.ShowBannerAd();
    service.HideBanner();
    app->Step(2);
    EXPECT_FALSE(service.IsRewardedAdReady());
    EXPECT_FALSE(service.ShowAppOpenAd(TimingType::app_resume_from_background));
}

TEST_F(Ads, KindsAreSetUpOneAfterAnotherAndAnEarlyBannerRequestIsKept) {
    service.ShowBannerAd();
    // The banner was asked for at once but does not exist after 5.9 seconds; the request is
    // remembered, and by 16.9 seconds the banner is visible.
    app->Wait(5.9);
    EXPECT_FALSE(network.isBannerCreated);
    app->Wait(11);
    EXPECT_TRUE(network.isBannerVisible);
    EXPECT_THAT(network.loadTimes[AdKind::Rewarded], ElementsAre(DoubleNear(0, 0.05)));
    EXPECT_THAT(network.loadTimes[AdKind::Interstitial], ElementsAre(DoubleNear(3, 0.05)));
    EXPECT_THAT(network.loadTimes[AdKind::AppOpen], ElementsAre(DoubleNear(16, 0.05)));
    EXPECT_TRUE(network.hasUserConsent);
    EXPECT_FALSE(network.doNotSell);
}

// A refusal prevents the loads and the banner, yet the do-not-sell choice still reaches the
// network.
TEST_F(Ads, WithoutConsentNothingIsLoaded) {
    network.allowsAds = false;
    Prefs().SetString("IABUSPrivacy_String", "1YYN");
    SetUpAll();
    EXPECT_THAT(network.loadTimes, IsEmpty());
    EXPECT_FALSE(network.isBannerCreated);
    EXPECT_TRUE(network.doNotSell);
}

// An exception from the consent step counts as a refusal: the mediation starts, but no ad is
// loaded.
TEST_F(Ads, AFailedConsentStepStartsTheMediationWithNoAds) {
    network.consentThrows = true;
    SetUpAll();
    EXPECT_TRUE(network.isStarted);
    EXPECT_THAT(network.loadTimes, IsEmpty());
}

// The interval is met at exactly 120 seconds, and 119.5 is too short. A check that succeeds starts
// the wait by itself, without an ad being shown.
TEST_F(Ads, InterstitialsKeepTwoMinutesFromAnyFullScreenAd) {
    EXPECT_TRUE(service.CheckAdShow(false));
    Pass(119.5f);
    EXPECT_FALSE(service.CheckAdShow(false));
    Pass(0.5f);
    EXPECT_TRUE(service.CheckAdShow(false));

    // The rewarded ad restarts the wait. Had it not, 100 + 119.5 seconds since the last successful
    // check would already be enough.
    Pass(100);
    AskForReward();
    network.Close();
    Pass(119.5f);
    EXPECT_FALSE(service.CheckAdShow(false));
    Pass(0.5f);
    EXPECT_TRUE(service.CheckAdShow(false));
}

// Passing true adds the rule for new players, which holds until exactly 180 seconds.
TEST_F(Ads, ANewPlayerIsProtectedForThreeMinutes) {
    Pass(179.5f);
    EXPECT_FALSE(service.CheckAdShow(true));
    Pass(0.5f);
    EXPECT_TRUE(service.CheckAdShow(true));
}

TEST_F(Ads, TheProtectionEndsWithTheFourthPuzzleOrTheFirstRun) {
    for (int i = 0; i < 3; ++i) service.AddOpenPuzzleTimes();
    EXPECT_FALSE(service.CheckAdShow(true));
    // Three puzzles are not enough, but the end of the first run lifts the protection whatever the
    // count.
    PerRun<StartupFlags>().isFirstOpenApp = false;
    EXPECT_TRUE(service.CheckAdShow(true));

    PerRun<StartupFlags>().isFirstOpenApp = true;
    // The successful check above started the two-minute wait. Letting it pass leaves the
    // new-player rule as the one reason to refuse, since 120 seconds are still short of 180.
    Pass(120);
    EXPECT_FALSE(service.CheckAdShow(true));
    service.AddOpenPuzzleTimes();
    EXPECT_TRUE(service.CheckAdShow(true));
}

// The first load fails at 0 seconds and the retries at 2, 6, 14, 30, 62 and 126, the delay
// doubling up to 64. The retry at 190 succeeds, since failures were switched off at 130.
TEST_F(Ads, FailedLoadsBackOffUntilOneSucceeds) {
    const std::vector<double>& loads = network.loadTimes[AdKind::Rewarded];
    int readyCalls = 0;
    service.SetRewardReadyAction(asker, [&] { ++readyCalls; });
    network.loadsFail = true;
    app->Wait(130);
    network.loadsFail = false;
    app->Wait(65);
    AskForReward();
    network.loadsFail = true;
    // Closing the ad starts a new load at once, which fails. Its retry comes after 2 seconds and
    // not 64, because the success in between has reset the delay.
    network.Close();
    network.loadsFail = false;
    app->Wait(3);

    std::vector<long> waits;
    for (std::size_t i = 1; i < loads.size(); ++i) waits.push_back(std::lround(loads[i] - loads[i - 1]));
    // The gap left open is the time from the successful load to the close, which says nothing
    // about the delays.
    EXPECT_THAT(waits, ElementsAre(2, 4, 8, 16, 32, 64, 64, testing::_, 2));
    EXPECT_EQ(readyCalls, 1);
}

TEST_F(Ads, AJourneyInterstitialReportsEachStepAndKeepsAppOpenAdsAway) {
    SetUpAll();
    // The last argument marks a journey ad and adds the `travel_int_ad_show` record to the usual
    // ones.
    service.ShowInterstitialAd(TimingType::jigsaw_level_exit, false, true);
    EXPECT_FALSE(service.ShowAppOpenAd(TimingType::app_resume_from_background));
    network.Notifications(AdKind::Interstitial).clicked.Raise();
    network.Close();

    const std::string timing = R"( trigger_timing="jigsaw_level_exit")";
    EXPECT_THAT(sent.TakeLines(),
                ElementsAre("interstitial_ad_trigger" + timing, "interstitial_ad_show" + timing,
                            "travel_int_ad_show" + timing, "interstitial_ad_click" + timing,
                            "interstitial_ad_close" + timing, R"(interstitial_ad_preload load_status="true")"));
    EXPECT_EQ(sent.Count(AttributionEventToken::interstitial_ad_show), 1);
    EXPECT_TRUE(service.ShowAppOpenAd(TimingType::app_resume_from_background));
}

TEST_F(Ads, OneRewardedAdPaysOnceHoweverOftenItIsReported) {
    SetUpAll();
    AskForReward();
    network.EarnReward();
    network.EarnReward();
    // Earning does not pay at once; the callback runs in a later step.
    EXPECT_EQ(rewards, 0);
    app->Step(2);
    AskForReward();  // None is ready, so there is no second ad to earn from.
    network.EarnReward();
    app->Step(2);
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(sent.Count("reward_ad_rewarded"), 1);
}

// In each round a reward is earned after its claim has lapsed, so neither the callback nor the
// record may follow.
TEST_F(Ads, ARewardLapsesWithItsAskerItsAdOrAnInterstitialRequest) {
    SetUpAll();
    const std::function<void()> interruptions[] = {
        [&] { asker.Reset(); },
        [&] { app->Wait(121), service.ShowInterstitialAd(TimingType::jigsaw_level_exit, false); },
    };
    for (const auto& interrupt : interruptions) {
        AskForReward();
        interrupt();
        network.EarnReward();
        app->Step(2);
        // Hiding the ad ends the round, so that the next request can have a new one.
        network.Notifications(AdKind::Rewarded).hidden.Raise();
    }
    // An ad that fails to display ends the claim too, and another is ready afterwards.
    network.displaysFail = true;
    AskForReward();
    network.EarnReward();
    app->Step(2);

    EXPECT_EQ(rewards, 0);
    EXPECT_EQ(sent.Count("reward_ad_rewarded"), 0);
    EXPECT_TRUE(service.IsRewardedAdReady());
}

TEST_F(Ads, BannersCountWhenSeenAndEveryTwentiethIsReported) {
    SetUpAll();
    AdNotifications& banner = network.Notifications(AdKind::Banner);
    banner.loaded.Raise();
    banner.loaded.Raise();
    banner.loadFailed.Raise();
    service.ShowBannerAd();
    // Both loads arrived before the banner was shown, and together they count as one when it
    // appears.
    EXPECT_EQ(Prefs().GetInt("max_ad_show_success_count"), 1);
    // 1 + 38 makes 39 banners seen: one report falls due at the 20th, and the 39th is one short of
    // the next.
    for (int i = 0; i < 38; ++i) banner.loaded.Raise();
    EXPECT_THAT(sent.TakeLines(),
                ElementsAre("banner_ad_batch_report max_ad_request_count=1 max_ad_show_success_count=20 "
                            "max_ad_load_fail_count=1 max_ad_show_fail_count=1"));
}

TEST_F(Ads, RevenueIsReportedEvenWithoutTheSuite) {
    SetUpAll();
    PerRun<StartupFlags>().isServiceSuiteInitialized = false;
    network.Notifications(AdKind::Banner).revenuePaid.Raise({0.01, "net", "unit", "Banner", "art", "slot", "bottom"});
    EXPECT_THAT(
        sent.TakeLines(),
        ElementsAre(R"(ad_impression ad_platform="scripted" ad_source="net" ad_unit_name="unit" ad_format="Banner" )"
                    R"(value=0.01 currency="USD")",
                    R"(ad_revenue currency="USD" value=0.01 ad_platform="scripted" ad_type="BANNER" campaign="" )"
                    R"(adgroup="slot" ad="art")",
                    R"(ad_revenue_001 currency="USD" value=0.01)"));
    EXPECT_EQ(sent.earnings.at(0).placement, "bottom");
}

// An absence has to exceed 120 seconds for an app-open ad and 300 for an interstitial. The first
// also needs about three seconds since the last full-screen ad, the second two minutes. A clock
// set back, as with -500, brings no ad.
TEST_F(Ads, TheLengthOfAnAbsenceChoosesTheAdOnReturn) {
    app.AddCanvas().Add<ADBackGroundManager>();
    SetUpAll();
    const struct {
        double playedSinceAd, away;
        std::vector<AdKind> expected;
    } cases[] = {
        {121, -500, {}},
        {121, 120, {}},
        {121, 120.5, {AdKind::AppOpen}},
        {2.9, 200, {}},
        {3.1, 300, {AdKind::AppOpen}},
        {100, 301, {}},
        {121, 301, {AdKind::Interstitial}},
    };
    for (const auto& [playedSinceAd, away, expected] : cases) {
        // The report of a hidden app-open ad restarts the time since the last one, so each case
        // counts `playedSinceAd` from here.
        network.Notifications(AdKind::AppOpen).hidden.Raise();
        network.shown.clear();
        Pass(static_cast<float>(playedSinceAd));

        app->App().SetFocused(false);
        app->App().SetPaused(true);
        // The clock moves while the app is paused, so the absence is not played time: 100 seconds
        // played and 301 away still bring no interstitial.
        app->Clock().Advance(away);
        app->App().SetPaused(false);
        app->App().SetFocused(true);
        app->Wait(0.6);
        EXPECT_EQ(network.shown, expected) << playedSinceAd << " " << away;
    }
}

struct HintOffer : Ads {
    // Each answer is recorded, because one offer can give two: false when it runs out and true
    // when a reward follows.
    void Open() {
        offer.TryShowAd([this](bool isRewarded) { outcomes.push_back(isRewarded); });
    }

    GetTipsAdItem& offer = *app.AddCanvas().AddChild("Offer", BuildGetTipsAdItem).Get<GetTipsAdItem>();
    std::vector<bool> outcomes;
};

TEST_F(HintOffer, RunsOutAfterFifteenSecondsThoughTappedWithNoAdReady) {
    network.loadsFail = true;
    // Without a callback the offer stays hidden. With one it opens, even though no ad can be
    // loaded.
    offer.TryShowAd({});
    EXPECT_FALSE(offer.IsVisible());

    Open();
    app->Wait(5);
    app.Shot("hint_offer");
    app->Wait(2.5);
    // 5 + 2.5 seconds are half of the fifteen.
    EXPECT_NEAR(offer.progressBorderImage->Fill(), 0.5, 0.01);
    app.Tap(offer.GetNode());
    // The tap has not stopped the countdown: the offer is still there at 14.8 seconds and gone at
    // 15.1.
    app->Wait(7.3);
    EXPECT_TRUE(offer.IsVisible());
    app->Wait(0.3);
    EXPECT_FALSE(offer.IsVisible());
    EXPECT_THAT(outcomes, ElementsAre(false));
}

// The tap comes at 14 seconds and the ad runs past 15, so the offer first answers false; the
// reward earned at 17 then answers true.
TEST_F(HintOffer, AnAdThatOutlastsTheOfferStillPays) {
    Open();
    app->Wait(14);
    app.Tap(offer.GetNode());
    app->Wait(3);
    network.EarnReward();
    app->Step(2);
    EXPECT_THAT(outcomes, ElementsAre(false, true));
    EXPECT_THAT(sent.TakeLines(), testing::IsSupersetOf({R"(reward_ad_entry_show trigger_timing="hint_2")",
                                                         R"(reward_ad_rewarded trigger_timing="hint_2")"}));
}

}  // namespace
}  // namespace mosaria
