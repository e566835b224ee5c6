/*
 * Exercises the house ads as a player meets them: the tests find labels by wording, tap them, move
 * simulated time and check what reaches the game underneath. Launch sets up telemetry, consent,
 * mediation and the ad service, then loads a scene that is a single button. The gameTaps counter
 * of that button shows whether an ad layer took a touch. Launch runs from the constructor, and the
 * tests call it again after each Restart.
 */
#include "ads_analytics/ads/house/house_ads.h"

#include "ads_analytics/ads/ad_service.h"
#include "ads_analytics/ads/house/house_consent.h"
#include "platform/device/screen.h"
#include "platform/scene/stage.h"
#include "platform/scene/templates.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"
#include "support/telemetry_capture.h"
#include "support/test_app.h"

namespace mosaria {
namespace {

const Node* FindLabel(std::string_view wording) {
    // Only a shown label with exactly this text matches, so a null result doubles as the check
    // that something is not on screen.
    for (const Text* label : Stage::Current().Root().FindAllBelow<Text>())
        if (label->IsShown() && label->GetText() == wording) return &label->GetNode();
    return nullptr;
}

struct House : testing::Test {
    House() { Launch(); }

    void Launch() {
        sent = &TelemetryCapture::Install();
        Provide<ConsentPlatform>(std::make_shared<HouseConsent>());
        Provide<AdMediation>(std::make_shared<HouseAds>());
        Stage::Current().Root().AddChild("AdService").Add<AdService>().units = AdUnits::Configured();
        // A scene that is one button, and that arrives after the consent form.
        RegisterTemplate("Game", [this](Node& scene) {
            Node& canvas = scene.AddChild("Canvas");
            canvas.Add<Canvas>();
            canvas.Add<Button>().OnClicked.Subscribe(canvas, [this] { ++gameTaps; });
        });
        app->Wait(1);
        Stage::Current().LoadScene("Game");
        app->Step();
    }

    void Tap(std::string_view wording) {
        const Node* label = FindLabel(wording);
        // ASSERT_TRUE leaves only this helper. The test that called it carries on, with the
        // failure recorded.
        ASSERT_TRUE(label) << wording;
        app.Tap(*label);
        app->Wait(0.5);
    }

    void AnswerAndWaitForAds(std::string_view answer) {
        Tap(answer);
        app->Wait(18);
    }

    bool DoesATouchReachTheGame(Vec2 point = {10, 1100}) {
        // Comparing with the count from before keeps the answer independent of earlier taps.
        const int before = gameTaps;
        app->Tap(point);
        return gameTaps > before;
    }

    static AdService& Service() { return *AdService::instance(); }

    TestApp app;
    TelemetryCapture* sent = nullptr;
    int gameTaps = 0;
};

TEST_F(House, DecliningIsRememberedAndMeansNoAds) {
    EXPECT_FALSE(DoesATouchReachTheGame());
    AnswerAndWaitForAds("Decline");
    EXPECT_TRUE(DoesATouchReachTheGame());

    app.Restart();
    Launch();
    app->Wait(18);
    // Both ads are requested on purpose. Without these calls, the missing labels below would not
    // show that the refusal was remembered.
    Service().ShowBannerAd();
    Service().ShowInterstitialAd(TimingType::jigsaw_level_exit, false);
    app->Wait(1);
    EXPECT_FALSE(FindLabel("Accept") || FindLabel("Ad") || Service().IsRewardedAdReady());
}

TEST_F(House, AnUnansweredFormComesBackAndAnAcceptedOneDoesNot) {
    // The constructor has already launched once and nobody answered, so the tap on "Accept" works
    // only if the form is shown again.
    app.Restart();
    Launch();
    Tap("Accept");
    app.Restart();
    Launch();
    EXPECT_FALSE(FindLabel("Accept"));
    EXPECT_TRUE(Service().IsRewardedAdReady());
}

TEST_F(House, ARewardedCardPaysOnlyAfterItsCountDown) {
    AnswerAndWaitForAds("Accept");
    const Owner owner;
    // Closing after 2.8 seconds must pay nothing and after 3.1 seconds exactly once, which puts
    // the end of the count-down between the two.
    const std::pair<double, int> cases[] = {{2.8, 0}, {3.1, 1}};
    for (const auto& [watched, expected] : cases) {
        int rewards = 0;
        Service().ShowRewardedAd(
            owner, [&] { ++rewards; }, TimingType::triple_diamonds);
        app->Wait(watched);
        app.Shot(fmt::format("rewarded_{}", expected));
        Tap("Close");
        // Leaves time for a late reward to arrive, so that the expected 0 of the first case is not
        // read too early.
        app->Wait(4);
        EXPECT_EQ(rewards, expected) << watched;
    }
}

TEST_F(House, ACardTakesAllInputUntilItIsClosedAndEarnsNothing) {
    AnswerAndWaitForAds("Accept");
    Service().ShowBannerAd();
    Service().ShowInterstitialAd(TimingType::jigsaw_level_exit, false);
    app->Wait(50);  // The banner refreshes behind it.
    for (const Vec2 point : {Vec2(10, 1100), Vec2(270, 600), Vec2(270, 30)}) {
        EXPECT_FALSE(DoesATouchReachTheGame(point));
        // The missed button alone could mean that nothing was hit. The path proves that the card
        // itself took the touch.
        EXPECT_TRUE(HitTest(point)->Path().starts_with("HouseAd")) << point;
    }
    Tap("Close");
    EXPECT_TRUE(DoesATouchReachTheGame());
    // Three touches landed on the card, yet one click is expected.
    EXPECT_EQ(sent->Count("interstitial_ad_click"), 1);
    EXPECT_EQ(sent->Count("interstitial_ad_close"), 1);
    EXPECT_GT(sent->Count("ad_impression"), 0);
    EXPECT_EQ(sent->Count("ad_revenue"), 0);
}

TEST_F(House, TheBannerStaysInTheStripBelowTheTray) {
    constexpr float kStripHeight = 160;
    AnswerAndWaitForAds("Accept");
    EXPECT_FALSE(FindLabel("Ad"));
    Service().ShowBannerAd();
    for (const Vec2i size : {Vec2i(540, 1170), Vec2i(900, 1200)}) {
        app->Resize(size);
        app->Step();
        app.Shot(fmt::format("banner_{}", size.x));
        const Node& canvas = FindLabel("Ad")->FindAbove<Canvas>()->GetNode();
        const Rect banner = canvas.FindBelow<Button>()->GetNode().RectIn(canvas);
        // Measures from the bottom of the canvas up to the top edge of the banner, in canvas
        // units. With the bottom at -600, a top edge at -440 gives 160 and still passes.
        EXPECT_LE(banner.Max().y - canvas.LocalRect().Min().y, kStripHeight) << size;
    }
    Service().HideBanner();
    EXPECT_FALSE(FindLabel("Ad"));
}

}  // namespace
}  // namespace mosaria
