/*
 * Lays out the two forms of a house ad from one campaign: a card that fills the screen and a
 * banner strip. BuildHouseCard adds the HouseCard and sets the pointers that it works with, while
 * BuildHouseBanner has no component of its own and hands its button back for the caller to
 * subscribe to. Many of the sizes depend on one another, so a change to one can make its
 * neighbours overlap.
 */
#include "ads_analytics/ads/house/house_campaign.h"
#include "ads_analytics/ads/house/house_card.h"
#include "platform/ui/progress_ring.h"
#include "ui_framework/style/kit.h"

namespace mosaria {
namespace {

constexpr Vec2 kCardSize{1040, 1560};
constexpr float kCardRise = 70;
constexpr float kCardPadding = 32;
constexpr float kPictureHeight = 1040;
constexpr float kTextSides = 64;
// Measured from the top of the card. The picture ends at 32 + 1040 = 1072, which leaves 52 above
// the headline. The message ends at 1124 + 110 + 130 = 1364, and the signature begins at 1560 - 56
// - 96 = 1408.
constexpr float kHeadlineTop = 1124;
constexpr float kHeadlineHeight = 110;
constexpr float kMessageHeight = 130;
constexpr Vec2 kSignatureSize{400, 96};
constexpr float kSignatureRise = 56;
constexpr float kCloseRise = 170;

constexpr float kTopRowDrop = 110;
constexpr Vec2 kTagSize{220, 88};
constexpr float kDialSize = 120;
constexpr float kDialLine = 9;
constexpr Vec2 kEarnedSize{600, 100};

/// It has to stay below the tray's lowest row of pieces.
constexpr Vec2 kBannerSize{1085, 140};
constexpr float kBannerFromEdge = 14;
constexpr float kBannerRim = 3;
constexpr float kBannerPadding = 14;
constexpr float kThumbnailWidth = 168;
constexpr float kBannerGap = 28;
constexpr Vec2 kBannerTagSize{150, 56};
constexpr Insets kTagPadding{.left = 20, .right = 20};

void AddPicture(Node& parent, const HouseCampaign& campaign, float cornerRadius, const Placement& placement) {
    auto& picture = AddNode(parent, "Picture", placement).Add<Image>(LoadSprite(campaign.picture));
    // Fills the whole placement and crops what does not fit, so pictures of other proportions
    // leave no empty bands.
    picture.SetFit(Image::Fit::Cover);
    picture.SetCornerRadius(cornerRadius);
}

void AddAdTag(Node& parent, const LabelStyle& style, const Placement& placement) {
    Node& tag = AddShape(parent, "Tag", palette::kAd, kFullyRounded, placement).GetNode();
    AddLabel(tag, "Label", "Ad"_loc, style.Bold().In(palette::kCard), Filling(kTagPadding));
}

void AddSignature(Node& card) {
    Node& row = AddNode(card, "Signature", At(anchor::kBottom, {0, kSignatureRise}, kSignatureSize));
    row.Add<LabelRow>(16.0f);
    AddNode(row, "Logo", Sized(Vec2(kSignatureSize.y))).Add<Image>(LoadSprite("logo/mark"));
    AddWordmark(row, "Name", text_style::kButton, Sized({0, 0}));
}

Button& AddCreative(Node& page, const HouseCampaign& campaign) {
    Node& card = AddCard(page, "Card", At(anchor::kCenter, {0, kCardRise}, kCardSize), metrics::kPopupRadius);
    AddPicture(card, campaign, metrics::kCardRadius, AlongTop(kPictureHeight, kCardPadding, kCardPadding));
    AddLabel(card, "Headline", campaign.headline, text_style::kTitle,
             AlongTop(kHeadlineHeight, kHeadlineTop, kTextSides));
    AddLabel(card, "Message", campaign.message,
             text_style::kBody.In(palette::kQuietInk).Wrapped().Aligned(anchor::kTop),
             AlongTop(kMessageHeight, kHeadlineTop + kHeadlineHeight, kTextSides));
    AddSignature(card);
    // The whole card takes the tap. The close button is a child of the page and not of the card,
    // so pressing it is not a click on the ad.
    return MakeTappable(card);
}

HouseCard::CountDown AddCountDown(Node& row) {
    Node& dial = AddCard(row, "CountDown", At(anchor::kRight, {0, 0}, Vec2(kDialSize)), kFullyRounded);
    auto& ring = AddNode(dial, "Ring", Filling(Insets::All(kDialLine))).Add<ProgressRing>(palette::kAccent, kDialLine);
    // Left empty, because HouseCard writes the number when the count-down starts.
    Text& seconds = AddLabel(dial, "Seconds", {}, text_style::kButton, Filling());

    // Sits at the same right end as the dial and starts hidden, since HouseCard shows it in the
    // dial's place.
    Node& earned = AddCard(row, "Earned", At(anchor::kRight, {0, 0}, kEarnedSize), kFullyRounded).SetActive(false);
    earned.Add<LabelRow>(16.0f).padding = {.left = kCardPadding, .right = kCardPadding};
    AddIcon(earned, "Icon", "check", palette::kAccent, Sized(Vec2(metrics::kIconSize)));
    AddLabel(earned, "Label", "Reward earned"_loc, text_style::kBody.Bold().In(palette::kAccent), Sized({0, 0}));
    // The order must match the fields of CountDown. The last two are both nodes, so swapping them
    // would still compile but show "Reward earned" at the wrong time.
    return {&ring, &seconds, &dial, &earned};
}

}  // namespace

void BuildHouseCard(Node& root, const HouseCampaign& campaign, bool isRewarded) {
    auto& card = root.Add<HouseCard>();
    // Belongs to the root and not to the safe area, so the gradient reaches the screen's edges
    // while the content keeps clear of them.
    AddShape(root, "Background", Color::White(), 0, Filling()).SetGradient(campaign.backdrop, palette::kPage);
    Node& page = AddSafeArea(root);

    Node& topRow = AddNode(page, "TopRow", At(anchor::kTop, {0, -kTopRowDrop}, {kCardSize.x, kDialSize}));
    AddAdTag(topRow, text_style::kBody, At(anchor::kLeft, {0, 0}, kTagSize));
    // Without this the card starts no count-down, and its close reports no reward.
    if (isRewarded) card.countDown = AddCountDown(topRow);

    card.creative = &AddCreative(page, campaign);
    card.closeButton =
        &AddPrimaryButton(page, "Close", "Close"_loc, At(anchor::kBottom, {0, kCloseRise}, metrics::kButtonSize));
}

Button& BuildHouseBanner(Node& root, const HouseCampaign& campaign, Vec2 position) {
    // Points from the given anchor towards the centre. With the bottom at (0.5, 0) and the centre
    // at (0.5, 0.5), the difference (0, 0.5) times 28 moves the strip up by 14.
    const Vec2 inwards = (anchor::kCenter - position) * (2 * kBannerFromEdge);
    Node& strip = AddCard(AddSafeArea(root), "Banner", At(position, inwards, kBannerSize));
    // It lies on the tray, which may be as white as it is.
    AddShape(strip, "Rim", palette::kMist, metrics::kCardRadius, Filling()).SetOutline(kBannerRim);
    // Taking the padding off the radius keeps the picture's corners parallel to those of the strip
    // around it. The picture is 168 wide and 140 - 28 = 112 high.
    AddPicture(strip, campaign, metrics::kCardRadius - kBannerPadding,
               At(anchor::kLeft, {kBannerPadding, 0}, {kThumbnailWidth, kBannerSize.y - 2 * kBannerPadding}));
    AddAdTag(strip, text_style::kCaption.Size(32), At(anchor::kRight, {-kBannerGap, 0}, kBannerTagSize));

    // Keeps the words clear of the picture and the tag: 14 + 168 + 28 = 210 on the left and 150 +
    // 56 = 206 on the right leave 669 of the 1085.
    const Insets room{.left = kBannerPadding + kThumbnailWidth + kBannerGap,
                      .right = kBannerTagSize.x + 2 * kBannerGap,
                      .top = kBannerPadding,
                      .bottom = kBannerPadding};
    Node& words = AddNode(strip, "Words", Filling(room));
    // The two lines fill the height exactly, as 62 + 50 = 112 = 140 - 2 * 14; a taller one would
    // run into the other.
    AddLabel(words, "Headline", campaign.headline, text_style::kBody.Bold().Left(), AlongTop(62));
    AddLabel(words, "Message", campaign.message, text_style::kCaption.Size(32).Left(), AlongBottom(50));
    return MakeTappable(strip);
}

}  // namespace mosaria
