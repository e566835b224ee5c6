/*
 * Shows one reward at a time and hands it over at a click. Open keeps the record and Offer puts it
 * on show; from then on the buttons work only while isOnOffer_ is true, which keeps a second tap
 * from paying again. Diamonds go through Credit, which closes the popup and passes the gain to
 * RewardAnimPopup. A postcard first flies to its slot, after which the same record is turned into
 * a diamond reward and offered anew.
 */
#include "game_screen/rewards/get_reward_popup.h"

#include "ads_analytics/ads/ad_service.h"
#include "ads_analytics/analytics/app_analytic_handler.h"
#include "game_screen/completion/unclaimed_reward.h"
#include "game_screen/journey/journey_award_prefab.h"
#include "game_screen/rewards/button_group.h"
#include "game_screen/rewards/queued_popup.h"
#include "game_screen/rewards/reward_anim_popup.h"
#include "game_screen/rewards/save_share_utils.h"
#include "platform/core/log.h"
#include "platform/tween/tween.h"
#include "platform/ui/button.h"
#include "services/progress/journey_data_manager.h"
#include "services/save/save_app_service.h"
#include "ui_framework/menu/menu_controller.h"
#include "ui_framework/messaging/event_queue_manager.h"
#include "ui_framework/messaging/message_bus.h"
#include "ui_framework/widgets/num_text_component.h"

namespace mosaria {
namespace {

using RewardType = GetRewardOverlayOpenData::RewardType;

constexpr int kAdFactor = 3;
constexpr float kPostcardPause = 0.8f;
constexpr float kPostcardFlightSeconds = 0.3f;
constexpr float kPostcardScaleInSlot = 0.1f;

/// Sends one of the postcard events, about the level that has just been completed.
void LogPostcardEvent(auto send) {
    JourneyDataManager& journeys = JourneyDataManager::Instance();
    // Without a journey the event still goes out, with the fields of an empty record.
    const JourneyData journey = journeys.journeyData.value_or(JourneyData{});
    // The current level has already moved on by one: if it is 5, level 4 is reported.
    send(std::to_string(journey.journeyId), journey.journeyName, journeys.GetJourneyCurrentLevel() - 1);
}

}  // namespace

void GetRewardPopup::OnCreated() {
    PopupMenu::OnCreated();
    // Remembered before any flight has moved the postcard; ShowPostcard puts it back here.
    defJourneyAwardPos_ = journeyAward->GetNode().LocalPosition();
    adGetButton->OnClicked.Subscribe(*this, &GetRewardPopup::OnClickedVideoRewardButton);
    getButton->OnClicked.Subscribe(*this, &GetRewardPopup::OnClickedCommonRewardButton);
    shareButton->OnClicked.Subscribe(*this, &GetRewardPopup::ShareBtnClick);
    closeButton->OnClicked.Subscribe(*this, &GetRewardPopup::OnClickCloseButton);
}

void GetRewardPopup::Open(OpenDataPtr openData) {
    auto record = std::dynamic_pointer_cast<GetRewardOverlayOpenData>(openData);
    // Has to be asked before the base class opens the popup, or it would always look busy. The
    // record is likewise cast first, because openData is moved away.
    const bool isBusy = IsOpened();
    PopupMenu::Open(std::move(openData));
    // The record already on show is not queued again, or it would be handed over twice.
    if (isBusy) {
        // The reward on show stays until it is taken, and another one waits its turn.
        if (record && record != mGameMenuOverlayOpenData_)
            EventQueueManager::Instence().EnqueueEvent([record] { MenuController::ShowPopup<GetRewardPopup>(record); });
    } else if (record) {
        mGameMenuOverlayOpenData_ = std::move(record);
        Offer();
    } else {
        // Reached for null and for data of another type. The popup has nothing to offer then, so
        // it gives way to the next in the queue.
        LogError("GetRewardPopup Open openData is null");
        SkipInQueue(*this);
    }
}

void GetRewardPopup::Close(bool animate) {
    PopupMenu::Close(animate);
    // The record itself is kept after closing, so this flag alone says that the reward can no
    // longer be taken.
    isOnOffer_ = false;
    showing_.Reset();
    mObjButtonGroup->Hide();
}

void GetRewardPopup::Offer() {
    // Comes first, because LogShown and ShowItems ask IsOffering, which is false without it.
    isOnOffer_ = true;
    // Undoes what FlyPostcard switched, as this also runs for the diamonds after a postcard.
    mItemGroup->SetActive(true);
    journeyAwardItem->SetActive(false);
    ShowAmount(mGameMenuOverlayOpenData_->rewardAmount);
    mObjButtonGroup->Reveal();
    LogShown();
    ShowItems();
}

void GetRewardPopup::ShowAmount(int amount) {
    numTextComponent->SetNumText('+' + std::to_string(amount));
}

void GetRewardPopup::LogShown() const {
    if (IsOffering(RewardType::JourneyAward))
        LogPostcardEvent(AppAnalyticHandler::LogEventPostcardObtained);
    else
        AppAnalyticHandler::LogEventWithObject(AppAnalyticEventName::reward_ad_entry_show,
                                               JigsawADLogData::At(TimingType::triple_diamonds));
}

// Sets each item either on or off, since the popup is used again for other rewards. Diamonds get
// both the ad and the plain button, a postcard the plain and the share button, the lucky double
// only the close button.
void GetRewardPopup::ShowItems() {
    const bool isDiamonds = IsOfferingDiamonds();
    const bool isPostcard = IsOffering(RewardType::JourneyAward);
    const bool isLuckyDouble = IsOffering(RewardType::LuckyDouble);

    congratulationTitalObj->SetActive(IsOffering(RewardType::CompletePuzzle) || isPostcard);
    dailyTitalObj->SetActive(IsOffering(RewardType::Daily));
    luckyDoubleTitalObj->SetActive(isLuckyDouble);

    crystalObj->SetActive(isDiamonds);
    journeyAward->GetNode().SetActive(isPostcard);
    luckyDoubleObj->SetActive(isLuckyDouble);
    luckyDoubleText->SetActive(isLuckyDouble);

    adGetButton->GetNode().SetActive(isDiamonds);
    getButton->GetNode().SetActive(!isLuckyDouble);
    shareButton->GetNode().SetActive(isPostcard);
    closeButton->GetNode().SetActive(isLuckyDouble);

    if (isPostcard) ShowPostcard();
}

void GetRewardPopup::ShowPostcard() {
    std::optional<JourneyAwardData>& award = mGameMenuOverlayOpenData_->journeyAwardData;
    // `award` is a reference, so the date is written into the record. If there is no postcard
    // data, an empty card is shown and only sharing is refused.
    if (award) award->completeTime = PostcardDate(Today());
    // A postcard that has flown before is still at a tenth of its size and in the slot.
    journeyAward->GetNode().SetScale(1).SetLocalPosition(defJourneyAwardPos_);
    journeyAward->Init(award.value_or(JourneyAwardData{}));
    journeyAwardAnimator->SetEnabled(true);
}

bool GetRewardPopup::IsOffering(RewardType type) const {
    // The flag is tested first, which also covers the time before the first Open, when there is no
    // record yet.
    return isOnOffer_ && mGameMenuOverlayOpenData_->rewardType == type;
}

bool GetRewardPopup::IsOfferingDiamonds() const {
    return IsOffering(RewardType::CompletePuzzle) || IsOffering(RewardType::Daily);
}

// The lucky double matches neither branch, so nothing is paid for it here.
void GetRewardPopup::OnClickedCommonRewardButton() {
    if (IsOfferingDiamonds())
        Credit(mGameMenuOverlayOpenData_->rewardAmount);
    else if (IsOffering(RewardType::JourneyAward))
        Spawn(showing_, FlyPostcard());
}

void GetRewardPopup::OnClickedVideoRewardButton() {
    if (!IsOfferingDiamonds()) return;
    // A reward of 20 becomes 60. It is worked out now and captured by value, so the callback needs
    // no second look at the record.
    const int tripled = kAdFactor * mGameMenuOverlayOpenData_->rewardAmount;
    const auto pay = [this, tripled] {
        ShowAmount(tripled);
        Credit(tripled);
    };
    AdService::instance()->ShowRewardedAd(showing_, pay, TimingType::triple_diamonds);
}

void GetRewardPopup::Credit(int amount) {
    // Asked before closing, since Close clears isOnOffer_ and the test would then fail. The claim
    // is for the plain amount even after an ad: 20 is claimed while 60 is credited.
    if (IsOffering(RewardType::CompletePuzzle)) UnclaimedReward::Claim(mGameMenuOverlayOpenData_->rewardAmount);
    CloseSelf(/*goBack=*/false, /*animate=*/true);

    // During the lucky double more arrives than was asked for, and the counter is still to start at the old balance.
    const int before = SaveAppService::GetDiamand();
    SaveAppService::AddDiamand(amount);
    const auto gain = std::make_shared<RewardAnimOpenData>();
    // Measured from the balance and not taken from `amount`: if 20 lift it from 100 to 140, the
    // animation counts 40.
    gain->addCount = SaveAppService::GetDiamand() - before;
    MenuController::ShowPopup<RewardAnimPopup>(gain);
    MessageBus::Publish(GameMessage::CoinsChanged);
}

Routine GetRewardPopup::FlyPostcard() {
    // Cleared before the pause, so that another tap on the plain or the share button finds nothing
    // on offer.
    isOnOffer_ = false;
    mObjButtonGroup->Hide();
    mItemGroup->SetActive(false);
    journeyAwardItem->SetActive(true);
    co_await Seconds(kPostcardPause);

    // Stops the rocking first, so that it does not move the postcard along with the flight.
    journeyAwardAnimator->SetEnabled(false);
    Node& postcard = journeyAward->GetNode();
    Sequence(showing_)
        .Then(TweenWorldPosition(postcard, journeyAwardItem->WorldPosition(), kPostcardFlightSeconds))
        .With(TweenScale(postcard, kPostcardScaleInSlot, kPostcardFlightSeconds))
        .Call([this] {
            // Keeps rewardAmount and changes only the type, so the next click credits the diamonds
            // and claims them as a completed puzzle. This comes 0.8 + 0.3 = 1.1 s after the click.
            mGameMenuOverlayOpenData_->rewardType = RewardType::CompletePuzzle;
            Offer();
        });
}

// Changes nothing about the offer, so the postcard can be shared several times and still be taken.
void GetRewardPopup::ShareBtnClick() {
    if (!IsOffering(RewardType::JourneyAward)) return;
    if (!mGameMenuOverlayOpenData_->journeyAwardData) {
        LogWarning("ShareBtnClick failed: journey award data is missing.");
    } else if (!journeyAward->Picture()) {
        LogWarning("ShareBtnClick failed: journey award texture is missing.");
    } else {
        LogPostcardEvent(AppAnalyticHandler::LogEventPostcardClickShare);
        SaveShareUtils::PicShare(journeyAward->Picture(), journeyAward->PictureId());
    }
}

void GetRewardPopup::OnClickCloseButton() {
    // Pays nothing; ShowItems shows the close button only for the lucky double, which is just an
    // announcement here.
    CloseAndContinueQueue(*this);
}

}  // namespace mosaria
