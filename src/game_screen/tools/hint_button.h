#pragma once

#include "platform/scene/node.h"
#include "platform/tween/tween.h"

namespace mosaria {

class Image;
class Text;

/// The look of the hint's button: a badge with the balance, and a wiggle that draws the eye.
class HintButton : public Component {
public:
    // Filled by the layout.

    /// What wiggles.
    Node* tipsBtnTransform = nullptr;
    /// The badge, and the three things of which it shows one.
    Image* imgTxtTipBg = nullptr;
    Text* txtTipCount = nullptr;
    Node* imgUnlimitedTipIcon = nullptr;
    Node* objVideoIcon = nullptr;
    Color badgeColor;
    Color emptyBadgeColor;

    void ShowUnlimited();
    /// An empty balance shows the video icon when an ad can fill it, and a grey "0" when not.
    void ShowBalance(int tipCount, bool isRewardedAdReady);

    void SetWiggling(bool wiggles);
    bool IsWiggling() const { return wiggle_.IsRunning(); }

private:
    void OnHidden() override { SetWiggling(false); }
    void ShowOnBadge(const Node& shown, Color badge);

    Tween wiggle_;
};

}  // namespace mosaria
