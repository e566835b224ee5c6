#pragma once

#include <optional>
#include <utility>

#include "model/journey_records.h"
#include "platform/core/routine.h"
#include "ui_framework/menu/popup_menu.h"

namespace mosaria {

class Button;
class ButtonGroup;
class JourneyAwardPrefab;
class NumTextComponent;

struct GetRewardOverlayOpenData : MenuOverlayOpenData {
    enum class RewardType { CompletePuzzle, Daily, JourneyAward, LuckyDouble };

    GetRewardOverlayOpenData(int amount, RewardType type, std::optional<JourneyAwardData> postcard = std::nullopt)
        : rewardAmount(amount), rewardType(type), journeyAwardData(std::move(postcard)) {}

    int rewardAmount;
    RewardType rewardType;
    std::optional<JourneyAwardData> journeyAwardData;
};

/// Hands over a reward, once: diamonds, a postcard followed by diamonds, or the news of the lucky double. However it
/// ends, the popup queue is continued.
class GetRewardPopup : public PopupMenu {
public:
    ButtonGroup* mObjButtonGroup = nullptr;
    Node* mItemGroup = nullptr;
    /// Where a postcard flies when it is taken.
    Node* journeyAwardItem = nullptr;
    Button* getButton = nullptr;
    Button* adGetButton = nullptr;
    Button* shareButton = nullptr;
    Button* closeButton = nullptr;
    Node* luckyDoubleText = nullptr;
    NumTextComponent* numTextComponent = nullptr;
    Node* dailyTitalObj = nullptr;
    Node* luckyDoubleTitalObj = nullptr;
    Node* congratulationTitalObj = nullptr;
    Node* crystalObj = nullptr;
    Node* luckyDoubleObj = nullptr;
    JourneyAwardPrefab* journeyAward = nullptr;
    /// Rocks the postcard while it is enabled.
    Component* journeyAwardAnimator = nullptr;

    /// A reward that comes while another is on show goes into the popup queue.
    void Open(OpenDataPtr openData) override;
    void Close(bool animate) override;

    void OnClickedCommonRewardButton();
    void OnClickedVideoRewardButton();
    void ShareBtnClick();
    void OnClickCloseButton() override;

private:
    void OnCreated() override;

    void Offer();
    void ShowAmount(int amount);
    void LogShown() const;
    void ShowItems();
    void ShowPostcard();
    /// Both are false from the moment the player takes it.
    bool IsOffering(GetRewardOverlayOpenData::RewardType type) const;
    bool IsOfferingDiamonds() const;
    void Credit(int amount);
    Routine FlyPostcard();

    std::shared_ptr<GetRewardOverlayOpenData> mGameMenuOverlayOpenData_;
    Vec2 defJourneyAwardPos_{};
    bool isOnOffer_ = false;
    /// Owns the postcard's flight and the ad's reward, so that neither outlasts the reward on show.
    Scope showing_;
};

void BuildGetRewardPopup(Node& root);

}  // namespace mosaria
