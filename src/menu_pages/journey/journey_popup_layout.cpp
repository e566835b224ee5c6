/*
 * Builds the announcement's node tree and hands its widgets to the popup's fields. The card is
 * stacked from the top as picture, title and description, with the Play button along the bottom.
 * Texts and picture stay empty here, since they are filled when the popup opens.
 */
#include "menu_pages/journey/journey_popup.h"
#include "menu_pages/journey/time_left_chip.h"
#include "ui_framework/style/kit.h"

namespace mosaria {
namespace {

constexpr float kCardHeight = 1240;
constexpr float kPictureInset = 24;
constexpr float kPictureHeight = 582;
// 24 + 582 + 44 = 650. The title then ends at 760 and the description at 990, which leaves 250 of
// the card's 1240 for the button.
constexpr float kTitleTop = kPictureInset + kPictureHeight + 44;
constexpr float kTitleHeight = 110;
constexpr float kDescriptionHeight = 230;

}  // namespace

void BuildJourneyPopup(Node& root) {
    auto& popup = root.Add<JourneyPopup>();
    Node& backdrop = MakeBarePopup(popup);
    // The group sits on the backdrop, not on the card, so one alpha fades both.
    popup.fadeGroup = &backdrop.Add<Group>();
    Node& card =
        AddShape(backdrop, "Card", palette::kCard, metrics::kPopupRadius, Sized({metrics::kPopupWidth, kCardHeight}))
            .GetNode();
    SpringWithPopup(popup, card);

    const PictureFrame head = AddPictureFrame(card, "Head", AlongTop(kPictureHeight, kPictureInset, kPictureInset));
    popup.imgHead = &head.picture;
    popup.txtTime = &AddTimeLeftChip(head.root, anchor::kTopLeft, {28, -28});
    popup.closeBtn =
        &AddIconButton(head.root, "Close", "close", At(anchor::kTopRight, {-20, -20}, Vec2(metrics::kTouchSize)));

    popup.txtTitle = &AddLabel(card, "Title", {}, text_style::kHeadline.Size(72),
                               AlongTop(kTitleHeight, kTitleTop, metrics::kPopupPadding));
    popup.txtDisc = &AddLabel(card, "Description", {}, text_style::kBody.In(palette::kQuietInk).Wrapped(),
                              AlongTop(kDescriptionHeight, kTitleTop + kTitleHeight, metrics::kPopupPadding));
    popup.playBtn = &AddPrimaryButton(
        card, "Play", "Play"_loc, AlongBottom(metrics::kButtonSize.y, metrics::kPopupPadding, metrics::kPopupPadding));
}

}  // namespace mosaria
