/*
 * Builds the collection card: a cover with a scrim, and on it the name, the picture count and the
 * lock. Width margins and aspect are only handed to the component, which works out the card's size
 * from its row. Name and count start without text, as SetItemData supplies it.
 */
#include "menu_pages/home/collection_card.h"
#include "menu_pages/home/picture_overlays.h"

namespace mosaria {
namespace {

/// Lines the cover up with the picture rows, whose margin is wider than the card's.
constexpr float kSideInset = 17;
// Taken off the row's width once, so it covers both sides together.
constexpr float kCardSideMargins = 60;
constexpr float kCardAspect = 2.444f;
constexpr float kNameInset = 44;
constexpr float kNameHeight = 130;
// Kept free to the right of the name, so that a long one ends before the count badge.
constexpr float kCountRoom = 220;
constexpr float kCountIconSize = 42;
constexpr float kLockSize = 88;
constexpr float kLockIconSize = 50;

}  // namespace

void BuildCollectionCard(Node& root) {
    auto& card = root.Add<CollectionsPictureItemComponent>();
    card.sideMargins = kCardSideMargins;
    card.aspect = kCardAspect;
    card.content = &root.AddChild("Card");
    // The component's OnCreated subscribes to a Button on this very node.
    MakeTappable(*card.content);
    const auto [cover, picture] =
        AddPictureFrame(*card.content, "Cover", Filling({.left = kSideInset, .right = kSideInset}),
                        metrics::kCardRadius, palette::kCoverPlaceholder);
    card.mPicture = &picture;
    // Added before the labels and badges, so that it lies over the picture but under them.
    AddScrim(cover);

    card.mTxtDesc = &AddLabel(cover, "Name", {}, text_style::kTitle.In(palette::kCard).Left(), [](Node& name) {
        name.DockBottom(kNameHeight, {.left = kNameInset, .right = kCountRoom});
    });

    Node& count = AddBadge(cover, "Count", anchor::kBottomRight, palette::kCard.WithAlpha(0.92f));
    // Centres the badge in the name's strip: half of the height that the badge leaves over goes
    // below it, half above.
    count.SetAnchoredPosition({-kBadgeInset, (kNameHeight - kBadgeHeight) / 2});
    AddIcon(count, "Icon", "picture", palette::kInk, Sized(Vec2(kCountIconSize)));
    card.mTxtImageCount = &AddBadgeLabel(count, {}, palette::kInk);

    card.mLockIcon =
        &AddShape(cover, "Lock", kBadgeShade, kFullyRounded, At(anchor::kTopRight, Vec2(-kBadgeInset), Vec2(kLockSize)))
             .GetNode();
    AddIcon(*card.mLockIcon, "Icon", "lock", palette::kCard, Sized(Vec2(kLockIconSize)));
}

}  // namespace mosaria
