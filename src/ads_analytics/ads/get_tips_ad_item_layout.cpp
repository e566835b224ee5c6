/*
 * Builds the node tree of the hint offer. The root carries GetTipsAdItem and starts inactive; its
 * one child is the button, which holds everything that is drawn. The builder also sets `adButton`
 * and `progressBorderImage`, which the component uses without a null check.
 */
#include "ads_analytics/ads/get_tips_ad_item.h"
#include "platform/tween/tween.h"
#include "platform/ui/progress_ring.h"
#include "ui_framework/style/kit.h"

namespace mosaria {
namespace {

constexpr float kRingWidth = 10;
constexpr float kRingInset = 9;
constexpr float kBulbSize = 88;
constexpr Vec2 kBadgeSize{84, 60};
constexpr Vec2 kBadgeOffset{16, -8};
constexpr float kBadgeRim = 5;
constexpr float kVideoIconSize = 46;
constexpr float kEntrySeconds = 0.4f;

/// Springs its node up whenever it appears.
class SpringIn : public Component {
    void OnShown() override {
        // A tween left from an earlier appearance would otherwise work against the new one on the
        // same scale.
        StopTweens(GetNode());
        TweenScale(GetNode().SetScale(0), 1, kEntrySeconds).SetEase(Ease::OutBack);
    }
};

void AddVideoBadge(Node& face) {
    Node& badge =
        AddShape(face, "Badge", palette::kCard, kFullyRounded, At(anchor::kBottomRight, kBadgeOffset, kBadgeSize))
            .GetNode();
    // Inset by 5 on each side, the fill measures 74 by 50 and leaves the badge's own colour as a
    // rim.
    AddShape(badge, "Fill", palette::kAd, kFullyRounded, Filling(Insets::All(kBadgeRim)));
    AddIcon(badge, "Icon", "video", palette::kCard, Sized(Vec2(kVideoIconSize)));
}

}  // namespace

void BuildGetTipsAdItem(Node& root) {
    auto& offer = root.SetSize(GetTipsAdItem::kSize).SetActive(false).Add<GetTipsAdItem>();
    Node& button = AddNode(root, "Button", Filling());
    button.Add<SpringIn>();
    offer.adButton = &button.Add<Button>();

    Node& face = AddCard(button, "Face", Filling(), kFullyRounded);
    AddPressEffect(button, face);
    const Placement ringPlace = Filling(Insets::All(kRingInset));
    // Shares its place and width with the ring added next, so it shows through wherever the ring
    // has emptied.
    AddShape(face, "Track", palette::kMist, kFullyRounded, ringPlace).SetOutline(kRingWidth);
    offer.progressBorderImage = &AddNode(face, "Ring", ringPlace).Add<ProgressRing>(palette::kAd, kRingWidth);
    AddIcon(face, "Icon", "hint", palette::kAd, Sized(Vec2(kBulbSize)));
    AddVideoBadge(face);
}

}  // namespace mosaria
