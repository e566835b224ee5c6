#pragma once

#include <functional>

#include "platform/scene/node.h"

namespace mosaria {

class Button;
class ProgressRing;

/// Offers an idle player hints for a rewarded ad, for as long as its ring takes to empty.
class GetTipsAdItem : public Component {
public:
    /// What BuildGetTipsAdItem makes it.
    static constexpr Vec2 kSize{168, 168};

    ProgressRing* progressBorderImage = nullptr;
    Button* adButton = nullptr;

    /// Shows the offer. `action` is called with false when it runs out, and with true when the ad has been watched;
    /// it must stay callable for as long as the offer exists.
    void TryShowAd(std::function<void(bool)> action);
    void OnHide();
    void ResetCountdown(float seconds);
    bool IsVisible() const { return GetNode().IsActive(); }

protected:
    void OnCreated() override;
    void OnFrame(float seconds) override;

private:
    void OnShow();  // NOLINT(bugprone-virtual-near-miss): the opposite of OnHide, and no callback.
    void OnAdButtonClicked();
    void Finish(bool isRewarded);

    float totalShowTime_ = 15;
    float showTimer_ = 0;
    std::function<void(bool)> getAdAction_;
};

/// A template that makes its node the offer, hidden at first: `AddNode(bar, "Offer", placement, BuildGetTipsAdItem)`.
void BuildGetTipsAdItem(Node& root);

}  // namespace mosaria
