/*
 * Runs one switch row of the settings tab. A tap only writes the new value to the settings
 * service. The switch itself moves when the service reports the change, so the stored value leads
 * and the look follows. For settings with an explanation, a second button opens a prompt with the
 * title and text.
 */
#include "menu_pages/stock/settings_tab.h"

#include "localisation/localize.h"
#include "platform/ui/button.h"
#include "services/settings/settings_service.h"
#include "ui_framework/menu/menu_controller.h"
#include "ui_framework/menu/prompt_overlay.h"
#include "ui_framework/tween/tween_base.h"

namespace mosaria {
namespace {

/// For a setting that has no explanation, and so is given no info button.
constexpr const char* kNoText = "title";

}  // namespace

void SettingsOptionWidget::OnCreated() {
    // The Button has to sit on the same node as this widget.
    GetNode().Get<Button>()->OnClicked.Subscribe(*this, &SettingsOptionWidget::OnClick);
    SettingsService::OnSettingsChanged().Subscribe(*this, &SettingsOptionWidget::OnSettingChanged);
    if (infoButton) infoButton->OnClicked.Subscribe(*this, &SettingsOptionWidget::OnInfoClick);
}

void SettingsOptionWidget::UpdateWidget() {
    // The tween starts at "on", so true maps to 0 and false to 1.
    toggleTween->Progress(SettingsService::GetSettingValue(setting) ? 0 : 1, PlaybackDirection::FORWARD);
}

void SettingsOptionWidget::OnClick() {
    SettingsService::SetSettingValue(setting, !SettingsService::GetSettingValue(setting));
}

void SettingsOptionWidget::OnSettingChanged(SettingsOptions changed, bool value) {
    // Every row hears of every change and picks out its own. A tab that is not current skips the
    // update, and catches up through UpdateWidget when it is next shown.
    if (changed != setting || !GetMenuOverlay()->IsCurrent()) return;
    if (value)
        toggleTween->PlayBackward(false);
    else
        toggleTween->PlayForward(false);
}

void SettingsOptionWidget::OnInfoClick() {
    MenuController& menu = *GetMenuOverlay()->GetMenuController();
    PromptOverlay& prompt = *menu.GetOverlay<PromptOverlay>();
    // The prompt is a shared overlay of the menu, so its texts are set each time before it opens.
    prompt.SetPromptData(GetTitleForSetting(), GetDescriptionForSetting(), Localize("Close"), "");
    menu.OpenOverlay(&prompt);
}

std::string SettingsOptionWidget::GetTitleForSetting() const {
    if (setting == SettingsOptions::FreeSnap) return Localize("Sticky Puzzle");
    // A setting not named here, such as ShufflePieces, gets the fallback text, which is not
    // localised.
    if (setting == SettingsOptions::Rotation) return Localize("Rotate Puzzle");
    return kNoText;
}

std::string SettingsOptionWidget::GetDescriptionForSetting() const {
    if (setting == SettingsOptions::FreeSnap)
        return Localize(
            "When the puzzle piece is placed in the correct location, it won't need a neighbor to snap to the board.");
    if (setting == SettingsOptions::Rotation) return Localize("Rotates puzzle pieces when you click on them.");
    return kNoText;
}

}  // namespace mosaria
