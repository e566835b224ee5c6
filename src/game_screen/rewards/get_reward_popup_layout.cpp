/*
 * Builds the node tree of the reward popup and hands its parts to the GetRewardPopup component
 * through pointers. Titles, diamonds and the lucky double hang under one Items node, while the
 * postcard with its slot and the buttons hang directly under the root, so switching Items off
 * leaves those in place. The variants of the prize are built side by side, and none is hidden
 * here. The component has to be added first, as each helper writes into it.
 */
#include "game_screen/journey/journey_award_prefab.h"
#include "game_screen/rewards/button_group.h"
#include "game_screen/rewards/celebration.h"
#include "game_screen/rewards/get_reward_popup.h"
#include "game_screen/rewards/motion.h"
#include "ui_framework/widgets/num_text_component.h"

namespace mosaria {
namespace {

using celebration::kPrizeCenter;

constexpr float kHeapWidth = 820;
constexpr Vec2 kNumberCenter{0, -250};
constexpr Vec2 kNumberSize{800, 230};
constexpr float kNumberDelay = 0.45f;

constexpr Vec2 kLuckySize{860, 600};
constexpr Vec2 kLuckyGemOffset{255, -40};
constexpr float kLuckyGemSize = 350;
constexpr float kLuckyGemDegrees = 24;
constexpr float kMedalSize = 500;
constexpr float kMedalDelay = 0.2f;
constexpr float kMedalSwayDegrees = 6;

constexpr Vec2 kPostcardCenter{0, 130};
constexpr float kPostcardSwayDegrees = 2.5f;
// Negative on both axes, since from the top right corner the way into the screen is left and down.
constexpr Vec2 kSlotOffset{-metrics::kMargin, -metrics::kMargin};
constexpr float kSlotSize = 190;
constexpr float kSlotIconSize = 104;

void AddTitles(GetRewardPopup& popup, Node& items) {
    popup.congratulationTitalObj =
        &AddRibbon(items, "Congratulations", "Congratulations!"_loc, celebration::kRibbonGreen);
    popup.dailyTitalObj = &AddRibbon(items, "DailyReward", "Daily Reward"_loc, palette::kDiamond);
    popup.luckyDoubleTitalObj = &AddRibbon(items, "LuckyDoubleTitle", "Lucky Double"_loc, palette::kAd);
}

void AddDiamonds(GetRewardPopup& popup, Node& items) {
    popup.crystalObj = &AddNode(items, "Diamonds", Filling());
    AddDiamondHeap(*popup.crystalObj, kPrizeCenter, kHeapWidth);
    popup.numTextComponent = &AddBigNumber(*popup.crystalObj, At(anchor::kCenter, kNumberCenter, kNumberSize));
    // Starts at 0.45 s and, with the 0.42 s of PopIn, has grown to full size at 0.87 s.
    PopIn(popup.numTextComponent->GetNode(), kNumberDelay);
}

void AddLuckyDouble(GetRewardPopup& popup, Node& items) {
    Node& lucky = AddNode(items, "LuckyDouble", At(anchor::kCenter, kPrizeCenter, kLuckySize));
    for (const float side : {-1.0f, 1.0f}) {
        // Mirrors the gem: side -1 gives the centre (-255, -40) and a turn of 24 degrees, side 1
        // gives (255, -40) and -24. PopIn writes only the scale, so the turn stays.
        const Vec2 center = kLuckyGemOffset * Vec2(side, 1);
        Node& gem = AddArt(lucky, "Gem", "gem", At(anchor::kCenter, center, Vec2(kLuckyGemSize)));
        PopIn(gem.SetRotation(-side * kLuckyGemDegrees));
    }
    Node& medal = AddArt(lucky, "Medal", "double_medal", Sized(Vec2(kMedalSize)));
    PopIn(medal, kMedalDelay);
    Sway(medal, kMedalSwayDegrees);
    AddSparkles(lucky);
    popup.luckyDoubleObj = &lucky;
    // The caption hangs under items and not under lucky, so luckyDoubleObj and luckyDoubleText
    // have to be switched together.
    popup.luckyDoubleText =
        &AddPrizeCaption(items, "LuckyDoubleText", "All your rewards are doubled for the next 2 hours!"_loc).GetNode();
}

void AddPostcard(GetRewardPopup& popup, Node& root) {
    Node& slot =
        AddCard(AddSafeArea(root), "PostcardSlot", At(anchor::kTopRight, kSlotOffset, Vec2(kSlotSize)), kFullyRounded);
    AddIcon(slot, "Icon", "postcard", palette::kAccent, Sized(Vec2(kSlotIconSize)));
    // The pivot is moved to the middle first, so that the slot grows from its centre and not out
    // of its corner.
    PopIn(CenterPivot(slot));
    popup.journeyAwardItem = &slot;

    Node& postcard = AddNode(root, "Postcard", At(anchor::kCenter, kPostcardCenter, kPostcardSize));
    // Has to fill the node before Child(0) is asked for below.
    popup.journeyAward = &MakePostcard(postcard);
    popup.journeyAwardAnimator = &Sway(postcard, kPostcardSwayDegrees);
    // The postcard's own scale belongs to its flight.
    PopIn(postcard.Child(0));
}

void AddButtons(GetRewardPopup& popup, Node& root) {
    popup.mObjButtonGroup = &AddButtonGroup(root);
    Node& column = popup.mObjButtonGroup->GetNode();
    const Placement size = Sized(metrics::kButtonSize);
    popup.adGetButton = &AddAdButton(column, "Triple", "Get ×3"_loc, size);
    popup.getButton = &AddPrimaryButton(column, "Get", "Get"_loc, size);
    popup.shareButton = &AddSecondaryButton(column, "Share", "Share"_loc, size, "share");
    popup.closeButton = &AddPrimaryButton(column, "Close", "Got it"_loc, size);
}

}  // namespace

void BuildGetRewardPopup(Node& root) {
    auto& popup = root.Add<GetRewardPopup>();
    MakeCelebration(popup);
    popup.mItemGroup = &AddNode(root, "Items", Filling());
    AddTitles(popup, *popup.mItemGroup);
    AddDiamonds(popup, *popup.mItemGroup);
    AddLuckyDouble(popup, *popup.mItemGroup);
    AddPostcard(popup, root);
    AddButtons(popup, root);
}

}  // namespace mosaria
