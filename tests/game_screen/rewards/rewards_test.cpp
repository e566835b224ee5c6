/*
 * Drives the reward popups and checks the three things they must get right together: the diamond
 * balance, the flight into the counter, and the event queue that waits behind them. A popup is
 * normally opened from the queue with counting entries after it, so a test can tell whether
 * finishing it moved the queue on once, twice or not at all. Ads are scripted, so a test decides
 * when one pays or closes, even after its popup has gone. Buttons are tapped repeatedly to show
 * that a reward is paid once. The popup object is used again for later rewards, so state left from
 * an earlier one matters too.
 */
#include <gmock/gmock.h>

#include "game_screen/completion/unclaimed_reward.h"
#include "game_screen/journey/journey_award_prefab.h"
#include "game_screen/rewards/get_ad_popup.h"
#include "game_screen/rewards/get_reward_popup.h"
#include "game_screen/rewards/get_tips_popup.h"
#include "game_screen/rewards/lucky_double_manager.h"
#include "game_screen/rewards/restart_game_popup.h"
#include "game_screen/rewards/reward_anim_popup.h"
#include "game_screen/rewards/reward_collection_popup.h"
#include "game_screen/rewards/reward_screens.h"
#include "model/collection_detail_open_data.h"
#include "platform/headless/recording_device.h"
#include "platform/io/bitmap.h"
#include "platform/scene/stage.h"
#include "services/content_fixture.h"
#include "services/progress/journey_data_manager.h"
#include "services/save/save_app_service.h"
#include "support/scripted_ads.h"
#include "support/telemetry_capture.h"
#include "ui_framework/menu/main_canvases.h"
#include "ui_framework/messaging/event_queue_manager.h"
#include "ui_framework/style/kit.h"

namespace mosaria {
namespace {

using RewardType = GetRewardOverlayOpenData::RewardType;
using ::testing::ElementsAre;

// Seconds from showing a popup until its buttons take taps, with some to spare.
constexpr double kUntilButtons = 2.1;
// Seconds from taking a reward until the diamonds have landed, the popups have closed and the
// queue has moved on.
constexpr double kWholeGain = 3.5;

class Rewards : public ContentFixture {
protected:
    // Connects the lucky double to the save service, as the credited amount depends on it, and
    // starts the balance at 100, from which the expected balances below are counted.
    Rewards() : canvases(BuildMainCanvases(Stage::Current().Root())) {
        RegisterRewardScreens();
        SaveAppService::ConnectLuckyDouble([] { return LuckyDoubleManager::Instence().HasLuckyDouble(); });
        SaveAppService::SetDiamand(100);
        app->Step();
    }

    static EventQueueManager& Queue() { return EventQueueManager::Instence(); }
    static int Balance() { return SaveAppService::GetDiamand(); }
    static OpenDataPtr Reward(int amount, RewardType type, std::optional<JourneyAwardData> postcard = {}) {
        return std::make_shared<GetRewardOverlayOpenData>(amount, type, postcard);
    }

    template <class T>
    T& Get() {
        return *canvases.popups.GetOverlay<T>();
    }

    /// Opens a T from the queue, with two entries behind it that count in `continuations`.
    template <class T = GetRewardPopup>
    T& ShowQueued(OpenDataPtr record) {
        // Leftover entries or counts from an earlier call in the same test would distort the
        // result, so both are cleared first.
        Queue().ClearQueue();
        continuations = 0;
        Queue().EnqueueEvent([record] { MenuController::ShowPopup<T>(record); });
        // Two entries and not one: if a popup moved the queue on twice, a single entry would still
        // count 1 and hide it.
        for (int i = 0; i < 2; ++i) Queue().EnqueueEvent([this] { ++continuations; });
        Queue().ProcessNextEvent();
        app->Wait(kUntilButtons);
        return Get<T>();
    }

    // Five quick taps, for checks that a repeated press has no further effect.
    void Hammer(const Button& button) {
        for (int i = 0; i < 5; ++i) app.Tap(button.GetNode());
    }

    // Counts the flying diamonds by node name among the popup's direct children. It drops to 0
    // when they have landed and been removed.
    int FlyingDiamonds() {
        const auto& children = Get<RewardAnimPopup>().GetNode().Children();
        return static_cast<int>(std::ranges::count(children, "FlyingDiamond", &Node::Name));
    }
    std::string Counter() { return Get<RewardAnimPopup>().countText->GetText(); }

    MainCanvases canvases;
    int continuations = 0;
};

// The number of diamonds in flight follows the amount but is held between 5 and 10: 3 shows 5, 8
// shows 8 and 75 shows 10.
TEST_F(Rewards, DiamondsAreCreditedOnceAndFlyIntoTheCounterBeforeTheQueueGoesOn) {
    const struct {
        RewardType type;
        int amount;
        int flying;
    } cases[] = {{RewardType::Daily, 3, 5}, {RewardType::CompletePuzzle, 8, 8}, {RewardType::CompletePuzzle, 75, 10}};
    for (const auto& [type, amount, flying] : cases) {
        SCOPED_TRACE(amount);
        const int before = Balance();
        GetRewardPopup& popup = ShowQueued(Reward(amount, type));
        app.Shot(fmt::format("reward_{}", amount));
        Hammer(*popup.getButton);
        // Calls the handler directly, past any blocking of the button, to show that the handler
        // itself refuses a second payment.
        popup.OnClickedCommonRewardButton();
        // The balance is credited at the press, while the counter still shows the old value and
        // catches up as the diamonds land. Leaving in mid-flight therefore loses nothing.
        EXPECT_EQ(Balance(), before + amount);
        EXPECT_EQ(Counter(), std::to_string(before));

        app->Wait(0.9);
        app.Shot("reward_flight");
        EXPECT_EQ(FlyingDiamonds(), flying);
        // The queue has to wait for the flight, or the next popup would open over it.
        EXPECT_EQ(continuations, 0);

        app->Wait(kWholeGain);
        EXPECT_EQ(Counter(), std::to_string(before + amount));
        EXPECT_EQ(FlyingDiamonds(), 0);
        EXPECT_EQ(continuations, 1);
        EXPECT_TRUE(canvases.popups.OverlaysStack().empty());
    }
    EXPECT_THAT(app.Logged().Errors(), ElementsAre());
}

// Probes on both sides of the one-second mark: no reaction at 0.9 seconds, a reaction at 1.1.
TEST_F(Rewards, TheButtonsAreHeldBackForASecond) {
    auto& popup = *MenuController::ShowPopup<GetRewardPopup>(Reward(5, RewardType::Daily));
    app->Wait(0.9);
    EXPECT_FALSE(popup.getButton->CanReact());
    app->Wait(0.2);
    EXPECT_TRUE(popup.getButton->CanReact());
}

TEST_F(Rewards, AnAdTriplesTheRewardInPlaceOfIt) {
    ScriptedAds& ads = ScriptedAds::Install();
    // Records the same 15 diamonds as still owed. Taking the reward must settle that debt too, or
    // PayOut at the end would add another 15.
    UnclaimedReward::Owe(15);
    GetRewardPopup& popup = ShowQueued(Reward(15, RewardType::CompletePuzzle));

    app.Tap(popup.adGetButton->GetNode());
    // Closing without earning pays nothing and leaves the ad button usable for a second try.
    ads.Close();
    app->Wait(1);
    EXPECT_EQ(Balance(), 100) << "the ad was left early";

    app.Tap(popup.adGetButton->GetNode());
    ads.EarnReward();
    ads.Close();
    app->Step(2);
    Hammer(*popup.getButton);
    app->Wait(kWholeGain);
    UnclaimedReward::PayOut();
    // 100 plus three times 15. The tripled amount replaces the plain one, so the taps after the ad
    // and the final PayOut add nothing.
    EXPECT_EQ(Balance(), 145);
    EXPECT_EQ(continuations, 1);
}

// The ad is still running when the plain 15 is taken, and the same popup then shows another reward
// of 5. The late payment belongs to the first reward, so it must neither add diamonds nor take or
// close the second: the balance stays at 115 and the popup stays open.
TEST_F(Rewards, AnAdThatPaysAfterTheRewardWasTakenPaysNothing) {
    ScriptedAds& ads = ScriptedAds::Install();
    GetRewardPopup& popup = ShowQueued(Reward(15, RewardType::CompletePuzzle));
    app.Tap(popup.adGetButton->GetNode());
    app.Tap(popup.getButton->GetNode());
    app->Wait(kWholeGain);
    ShowQueued(Reward(5, RewardType::Daily));
    ads.EarnReward();
    app->Wait(1);
    EXPECT_EQ(Balance(), 115);
    EXPECT_TRUE(popup.IsOpened());
}

// The popup goes through two stages. First it shows the postcard, with sharing possible and the ad
// button inactive; taking it only puts the postcard away. Then the 10 diamonds are offered, and
// the second press pays them.
TEST_F(Rewards, APostcardIsSharedAndPutAwayBeforeItsDiamondsAreOffered) {
    TelemetryCapture& telemetry = TelemetryCapture::Install();
    JourneyDataManager::Instance().journeyData = JourneyData{.journeyId = 7, .journeyName = "Alps"};
    const JourneyAwardData postcard{.journeyName = "Alps", .awardId = 2};
    GetRewardPopup& popup = ShowQueued(Reward(10, RewardType::JourneyAward, postcard));
    EXPECT_EQ(popup.journeyAward->timeText->GetText(), PostcardDate(Today()));
    EXPECT_FALSE(popup.adGetButton->CanReact());

    // Without a picture there is nothing to share, so the press is only logged. Once a texture is
    // set, the same press writes one file, named from the journey and the award number.
    app.Tap(popup.shareButton->GetNode());
    EXPECT_EQ(app.Logged().Count("journey award texture is missing"), 1);
    popup.journeyAward->rawImage->SetTexture(Texture::FromBitmap(Bitmap::Filled({8, 8}, palette::kDiamond)));
    app.Tap(popup.shareButton->GetNode());
    EXPECT_THAT(app->GetDevice().sharedFiles, ElementsAre(app.Folder() / "Share/puzzle_Alps2.jpg"));
    app.Shot("reward_postcard");

    // Presses during the putting away must not run on into the next stage and take the diamonds,
    // so the balance is still 100 below.
    Hammer(*popup.getButton);
    popup.OnClickedCommonRewardButton();
    app->Wait(0.8);
    app.Shot("reward_postcard_flight");
    app->Wait(0.4 + kUntilButtons);
    EXPECT_EQ(Balance(), 100);
    EXPECT_TRUE(popup.adGetButton->CanReact());
    EXPECT_EQ(telemetry.Count("reward_ad_entry_show"), 1);

    Hammer(*popup.getButton);
    app->Wait(kWholeGain);
    EXPECT_EQ(Balance(), 110);
    EXPECT_EQ(continuations, 1);

    // Putting the postcard away moves and scales its node. A second showing has to start from the
    // original place and size.
    ShowQueued(Reward(10, RewardType::JourneyAward, postcard));
    EXPECT_NEAR(popup.journeyAward->GetNode().WorldPosition().x, 0, 0.01f);
    EXPECT_EQ(popup.journeyAward->GetNode().Scale(), Vec2(1));
}

// The second reward arrives while the first is still showing, and a third popup opens and closes
// above them. Neither may be lost or replaced: 40 is paid first, giving 140, then 5, giving 145.
TEST_F(Rewards, ARewardOnShowSurvivesAnotherRewardAndAPopupAboveIt) {
    auto& popup = *MenuController::ShowPopup<GetRewardPopup>(Reward(40, RewardType::CompletePuzzle));
    MenuController::ShowPopup<GetRewardPopup>(Reward(5, RewardType::Daily));
    MenuController::ShowPopup<GetADPopup>()->OnClickCloseButton();
    for (const int balance : {140, 145}) {
        app->Wait(kUntilButtons);
        app.Tap(popup.getButton->GetNode());
        app->Wait(kWholeGain);
        EXPECT_EQ(Balance(), balance);
    }
}

TEST_F(Rewards, TheLuckyDoubleIsAnnouncedOnceAndLastsTwoHours) {
    LuckyDoubleManager& lucky = LuckyDoubleManager::Instence();
    EXPECT_FALSE(lucky.HasLuckyDouble());
    EXPECT_TRUE(lucky.ShowLuckDoublePopup());
    // Lines up an ordinary reward behind the announcement. Both use the same popup, so the
    // inactive take button below is how the announcement is told apart.
    Queue().EnqueueEvent([] { MenuController::ShowPopup<GetRewardPopup>(Reward(15, RewardType::Daily)); });
    Queue().ProcessNextEvent();
    app->Wait(kUntilButtons);
    app.Shot("reward_lucky");
    auto& popup = Get<GetRewardPopup>();
    EXPECT_FALSE(popup.getButton->CanReact());
    EXPECT_FALSE(lucky.ShowLuckDoublePopup());

    // Five presses on close may move the queue on by one step only, to the waiting reward.
    Hammer(*popup.closeButton);
    app->Wait(kUntilButtons);
    app.Tap(popup.getButton->GetNode());
    // The double turns 15 into 30.
    EXPECT_EQ(Balance(), 130);
    EXPECT_EQ(Counter(), "100");

    // The end is inclusive: a start exactly 7200 seconds ago still counts, and one second more
    // ends it.
    lucky.luckyDoubleStartTime = UnixSeconds() - 7200;
    EXPECT_TRUE(lucky.HasLuckyDouble());
    --lucky.luckyDoubleStartTime;
    EXPECT_FALSE(lucky.HasLuckyDouble());
}

// Of the ids 9, 2 and 4, the smallest is already owned, so 4 is given. It pays no diamonds. A
// second showing is skipped, so 9 stays locked although it would be next.
TEST_F(Rewards, TheGiftIsTheLockedCollectionWithTheSmallestIdAndIsGivenOnce) {
    server.AnswerWith(R"({"data":[{"categoryId":9},{"categoryId":2},{"categoryId":4,"name":"Coast"}]})");
    CollectionDetailOpenData owned;
    owned.itemData.emplace().sData.CategoryId = 2;
    SaveAppService::AddUnlockCategory(owned.AsUnlocked());

    auto& popup = ShowQueued<RewardCollectionPopup>(nullptr);
    app.Shot("reward_collection");
    EXPECT_EQ(popup.tital->GetText(), "Beginner Pack: Coast");
    Hammer(*popup.getButton);
    EXPECT_TRUE(SaveAppService::IsCategoryUnlocked(4));
    EXPECT_EQ(Balance(), 100);
    EXPECT_EQ(continuations, 1);

    EXPECT_FALSE(ShowQueued<RewardCollectionPopup>(nullptr).IsShown());
    EXPECT_FALSE(SaveAppService::IsCategoryUnlocked(9));
}

// Two popups opened without data, one failed request and one empty answer. In each case the popup
// stays hidden, one message is logged and the queue moves on exactly once, since a popup that
// quietly gave up would hold back everything behind it.
TEST_F(Rewards, APopupWithNothingToShowLetsTheQueueGoOn) {
    const auto expectSkipped = [this](const MenuOverlay& popup, std::string_view logged) {
        EXPECT_FALSE(popup.IsShown()) << logged;
        EXPECT_EQ(continuations, 1) << logged;
        EXPECT_EQ(app.Logged().Count(logged), 1) << logged;
    };
    expectSkipped(ShowQueued<GetRewardPopup>(nullptr), "GetRewardPopup Open openData is null");
    expectSkipped(ShowQueued<GetTipsPopup>(nullptr), "GetTipsPopup Open openData is null");
    server.AnswerWith("", 500);
    expectSkipped(ShowQueued<RewardCollectionPopup>(nullptr), "fetch collection data failed");
    server.AnswerWith(R"({"data":[]})");
    expectSkipped(ShowQueued<RewardCollectionPopup>(nullptr), "collection data is empty");
    // A failed or empty answer must not use up the gift, so it can still be given later.
    EXPECT_FALSE(RewardCollectionPopup::HasClaimedLifetimeGift());
}

TEST_F(Rewards, TheHintNoticeContinuesTheQueueOnce) {
    auto& popup = ShowQueued<GetTipsPopup>(std::make_shared<GetTipsOverlayOpenData>());
    app.Shot("reward_hint");
    Hammer(*popup.closeButton);
    EXPECT_EQ(continuations, 1);
}

// The popup closes when the ad starts, so the payment can't depend on it being open. Nothing is
// credited until the ad pays its 10 diamonds.
TEST_F(Rewards, FreeDiamondsArriveAfterTheirPopupHasGone) {
    ScriptedAds& ads = ScriptedAds::Install();
    auto& popup = ShowQueued<GetADPopup>(std::make_shared<GetADOpenData>());
    app.Shot("reward_free");
    Hammer(*popup.wacthAdButton);
    app->Wait(1);
    EXPECT_FALSE(popup.IsShown());
    EXPECT_EQ(Balance(), 100);
    ads.EarnReward();
    app->Wait(1);
    EXPECT_EQ(Balance(), 110);
}

TEST_F(Rewards, OnlyARestartThatIsConfirmedHappens) {
    int restarts = 0;
    const auto record = std::make_shared<ResartGameOverlayOpenData>();
    record->OnClickRestartGame = [&] { ++restarts; };
    // The order matters because `restarts` keeps counting over both rounds: closing leaves it at
    // 0, and confirming raises it to 1 despite five taps.
    for (const auto& [button, expected] : {std::pair{"Close", 0}, {"Restart", 1}}) {
        auto& popup = ShowQueued<RestartGamePopup>(record);
        app.Shot("restart");
        Hammer(*popup.GetNode().FindChild("Card/Body/Buttons")->FindChild(button)->Get<Button>());
        EXPECT_EQ(restarts, expected);
        EXPECT_FALSE(popup.IsOpened());
    }
}

}  // namespace
}  // namespace mosaria
