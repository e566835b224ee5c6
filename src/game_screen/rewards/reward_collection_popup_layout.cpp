/*
 * Builds the gift popup in two parts that replace each other: a spinner under the root, and an
 * Offer node with the ribbon, cover, caption and button. As the button sits in Offer, it is hidden
 * while a gift is still being looked for.
 */
#include "game_screen/rewards/celebration.h"
#include "game_screen/rewards/motion.h"
#include "game_screen/rewards/reward_collection_popup.h"

namespace mosaria {
namespace {

constexpr Vec2 kCardSize{800, 620};
constexpr Vec2 kCardCenter{0, 220};
constexpr float kCardBorder = 22;
constexpr float kCardSwayDegrees = 1.5f;
/// The pictures that peep out from behind the cover.
constexpr float kFanDegrees[] = {6, -4};
constexpr Color kFanColor = Color::Rgb(0xF3E9D2);
constexpr float kBadgeSize = 180;
constexpr Vec2 kBadgeOffset{50, -50};
constexpr float kBadgeIconSize = 104;
constexpr float kBadgeDelay = 0.35f;
constexpr Vec2 kButtonCenter{0, -654};
constexpr float kSpinnerSize = 120;

RawImage& AddCover(Node& offer) {
    Node& pack = AddNode(offer, "Pack", At(anchor::kCenter, kCardCenter, kCardSize));
    PopIn(pack);
    Sway(pack, kCardSwayDegrees);
    // Added before the card, so that they lie behind it. As children of pack they pop and sway
    // with it and keep their own angles.
    for (const float degrees : kFanDegrees)
        AddCard(pack, "Behind", Filling(), metrics::kPopupRadius, kFanColor).SetRotation(degrees);
    Node& card = AddCard(pack, "Card", Filling(), metrics::kPopupRadius);
    // The border leaves 756 by 576 of the 800 by 620 card.
    RawImage& cover = AddPictureFrame(card, "Cover", Filling(Insets::All(kCardBorder))).picture;

    Node& badge =
        AddCard(pack, "Badge", At(anchor::kBottomRight, kBadgeOffset, Vec2(kBadgeSize)), kFullyRounded, palette::kStar);
    AddIcon(badge, "Icon", "gift", Color::White(), Sized(Vec2(kBadgeIconSize)));
    // Starts at 0.35 s, just before the pack has finished popping in at 0.42 s.
    PopIn(CenterPivot(badge), kBadgeDelay);
    AddSparkles(pack);
    return cover;
}

}  // namespace

void BuildRewardCollectionPopup(Node& root) {
    auto& popup = root.Add<RewardCollectionPopup>();
    MakeCelebration(popup);
    popup.spinner =
        &AddSpinner(root, "Spinner", At(anchor::kCenter, celebration::kPrizeCenter, Vec2(kSpinnerSize)), palette::kInk);

    Node& offer = AddNode(root, "Offer", Filling());
    popup.offer = &offer;
    // Built without text, which Show writes once the collection is known; FindBelow reaches the
    // label inside the ribbon.
    popup.tital = AddRibbon(offer, "Title", {}, celebration::kRibbonGreen).FindBelow<Text>();
    popup.collectionCover = &AddCover(offer);
    AddPrizeCaption(offer, "Caption", "A whole collection, free for you!"_loc);
    popup.getButton =
        &AddPrimaryButton(offer, "Get", "Get"_loc, At(anchor::kCenter, kButtonCenter, metrics::kButtonSize));
}

}  // namespace mosaria
