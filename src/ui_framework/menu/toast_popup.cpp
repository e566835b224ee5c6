/*
 * Shows a message for a set time, fades it out and closes. ShowToast packs the text and the time
 * into open data, from which Open starts the timed sequence.
 */
#include "ui_framework/menu/toast_popup.h"

#include "platform/core/log.h"
#include "platform/ui/group.h"
#include "platform/ui/text.h"
#include "ui_framework/menu/menu_controller.h"
#include "ui_framework/tween/tween_base.h"

namespace mosaria {

namespace {

constexpr float kFadeSeconds = 1;

}  // namespace

void ToastPopup::Open(OpenDataPtr openData) {
    PopupMenu::Open(std::move(openData));
    SetBlockRaycasts(false);
    // The sequence of an earlier message would otherwise go on to close the new one.
    sequence_.Stop();
    const auto toast = OpenDataAs<ToastPopupOpenData>();
    if (!toast) {
        LogError("ToastPopup Open openData is null");
        Close(true);
        return;
    }

    txtContent->SetText(toast->content);
    if (appearance) appearance->PlayForward(true);
    // A message replaced during its fade leaves the alpha below 1.
    CanvasGroup()->SetAlpha(1);
    // With the default time the toast closes after 3 seconds: 2 in full view and 1 fading.
    sequence_ = Sequence(*this).Pause(toast->showTime).Then(TweenAlpha(*CanvasGroup(), 0, kFadeSeconds));
    sequence_.OnComplete(*this, [this] {
        CanvasGroup()->SetAlpha(1);
        Close(true);
    });
}

void ShowToast(std::string content, float showTime) {
    auto toast = std::make_shared<ToastPopupOpenData>();
    toast->content = std::move(content);
    toast->showTime = showTime;
    MenuController::ShowPopup<ToastPopup>(std::move(toast));
}

}  // namespace mosaria
