#pragma once

#include <vector>

#include "platform/core/routine.h"
#include "platform/tween/tween.h"
#include "ui_framework/menu/popup_menu.h"

namespace mosaria {

class Text;

struct RewardAnimOpenData : MenuOverlayOpenData {
    enum class AwardType { Currency, Postcard };

    AwardType awardType = AwardType::Currency;
    /// The diamonds that have just been credited.
    int addCount = 0;
};

/// How many diamonds are seen flying for a gain.
int FlyingDiamondCount(int addCount);

/// Shows diamonds, which the player has already, flying into a counter. Then it closes and continues the popup queue.
class RewardAnimPopup : public PopupMenu {
public:
    /// Builds one diamond, at the place from which they all burst.
    Template rewardItemPrefab;
    /// Where they fly to; may be null.
    Node* targetRectTrans = nullptr;
    Text* countText = nullptr;
    /// Played for each diamond that arrives; may be null.
    TweenBase* arrival = nullptr;

    void Open(OpenDataPtr openData) override;

private:
    void OnHidden() override;

    void Stop();
    Routine ShowReward();
    Tween Scatter(Node& diamond);
    void FlyToCounter(Node& diamond, Tween scatter, float delay);
    Routine Count();
    void ShowCount(int count);

    int numberOfItems_ = 0;
    int startValue_ = 0;
    std::vector<Handle<Node>> rewardList_;
    /// Owns the routines and tweens of one gain.
    Scope playing_;
};

void BuildRewardAnimPopup(Node& root);

}  // namespace mosaria
