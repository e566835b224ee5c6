/*
 * Builds the look of the consent form: a backdrop over the whole root, and a card within the safe
 * area that slides up to its place. BuildConsentForm only creates the nodes and hands back the two
 * buttons; the caller subscribes to them.
 */
#include "ads_analytics/ads/house/house_consent.h"
#include "platform/tween/tween.h"
#include "ui_framework/style/kit.h"

namespace mosaria {
namespace {

// The card keeps to the bottom, below the splash's logo.
constexpr Vec2 kCardSize{1085, 800};
constexpr float kEntryDrop = 160;
constexpr float kDiscSize = 132;
constexpr float kShieldSize = 76;
constexpr float kMessageHeight = 290;
// Two buttons and the gap between them exactly fill the card's width inside its padding.
constexpr Vec2 kAnswerSize{(kCardSize.x - 2 * metrics::kPopupPadding - metrics::kGap) / 2, metrics::kButtonSize.y};

void AddHeading(Node& body) {
    Node& disc =
        AddShape(body, "Disc", palette::kAccentTint, kFullyRounded, At(anchor::kTopLeft, {0, 0}, Vec2(kDiscSize)))
            .GetNode();
    AddIcon(disc, "Icon", "shield", palette::kAccent, Sized(Vec2(kShieldSize)));
    AddLabel(body, "Title", "Your privacy"_loc, text_style::kTitle.Left(),
             [](Node& title) { title.DockTop(kDiscSize, {.left = kDiscSize + metrics::kGap}); });
}

void SlideIn(Node& card) {
    const Vec2 place = card.AnchoredPosition();
    // The resting place is read first, then the card is moved down by 160, so that the tween ends
    // where the layout put it.
    card.SetAnchoredPosition(place - Vec2(0, kEntryDrop));
    TweenAnchoredPosition(card, place, metrics::kSlideSeconds).SetEase(Ease::OutCubic);
}

}  // namespace

ConsentForm BuildConsentForm(Node& root) {
    AddShape(root, "Backdrop", palette::kBackdrop, 0, Filling());
    Node& card = AddCard(AddSafeArea(root), "Card", At(anchor::kBottom, {0, metrics::kMargin}, kCardSize),
                         metrics::kPopupRadius);
    SlideIn(card);

    Node& body = AddNode(card, "Body", Filling(Insets::All(metrics::kPopupPadding)));
    body.Add<MatchedLabels>();
    AddHeading(body);
    AddLabel(
        body, "Message",
        "May we show you ads? They keep the game free and can earn you hints and stars. You can play either way."_loc,
        text_style::kBody.In(palette::kQuietInk).Left().Wrapped(), AlongTop(kMessageHeight, kDiscSize + metrics::kGap));
    // The order must match ConsentForm's fields, accept before decline. The buttons belong to the
    // node tree, so the pointers last no longer than the overlay.
    return {&AddPrimaryButton(body, "Accept", "Accept"_loc, At(anchor::kBottomRight, {0, 0}, kAnswerSize)),
            &AddSecondaryButton(body, "Decline", "Decline"_loc, At(anchor::kBottomLeft, {0, 0}, kAnswerSize))};
}

}  // namespace mosaria
