/*
 * Builds the popup with a wordmark as its title, one paragraph of reason, and the continue button,
 * which must be set before OnCreated subscribes to it.
 */
#include "menu_pages/home/att_tips_popup.h"
#include "ui_framework/style/kit.h"

namespace mosaria {

void BuildATTTipsPopup(Node& root) {
    auto& popup = root.Add<ATTTipsPopup>();
    const PopupFrame frame = MakePopup(popup, {});
    ShowWordmark(frame.title);
    AddParagraph(frame.body, "Reason", "Allow tracking to see ads that suit you better."_loc);
    popup.continueButton = &AddPrimaryButton(frame.body, "Continue", "Continue"_loc, Sized(metrics::kButtonSize));
}

}  // namespace mosaria
