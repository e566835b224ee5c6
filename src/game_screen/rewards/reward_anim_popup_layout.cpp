#include <numbers>

#include "game_screen/rewards/celebration.h"
#include "game_screen/rewards/reward_anim_popup.h"
#include "ui_framework/tween/transform_tweens.h"

namespace mosaria {
namespace {

/// It covers the counter of the home tab, which shows the new balance already.
constexpr Vec2 kCounterSize{340, metrics::kTouchSize};
constexpr Vec2 kCounterOffset{-195, -(metrics::kTopBarHeight - kCounterSize.y) / 2};
constexpr float kIconSize = 76;
constexpr Vec2 kIconOffset{24, 0};
constexpr Insets kCountInsets{.left = 108, .right = 32};
constexpr float kBumpScale = 1.3f;
constexpr float kBumpSeconds = 0.1f;

/// The diamonds fly between two celebrations, where a much lighter screen would be a flash.
constexpr Color kDusk = celebration::kNight.WithAlpha(0.78f);

/// The diamonds scatter to the right and downwards, so this puts their cloud where the heap was.
constexpr Vec2 kBurstOrigin = celebration::kPrizeCenter + Vec2(-115, 40);

}  // namespace

void BuildRewardAnimPopup(Node& root) {
    auto& popup = root.Add<RewardAnimPopup>();
    MakeBarePopup(popup, kDusk);
    popup.rewardItemPrefab = [](Node& diamond) {
        AddArt(diamond.Place(anchor::kCenter, kBurstOrigin, Vec2(kIconSize)), "Gem", "gem", Filling());
    };

    Node& counter =
        AddCard(AddSafeArea(root), "Counter", At(anchor::kTopRight, kCounterOffset, kCounterSize), kFullyRounded);
    popup.countText = &AddLabel(counter, "Count", {}, text_style::kButton, Filling(kCountInsets));
    Node& icon = CenterPivot(AddArt(counter, "Gem", "gem", At(anchor::kLeft, kIconOffset, Vec2(kIconSize))));
    popup.targetRectTrans = &icon;

    auto& bump = icon.Add<ScaleTween>();
    bump.to = Vec2(kBumpScale);
    bump.playbackTime = kBumpSeconds;
    bump.curve = [](float time) { return std::sin(std::numbers::pi_v<float> * time); };
    popup.arrival = &bump;
}

}  // namespace mosaria
