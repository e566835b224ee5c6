/*
 * Connects the settings switches, links and back button to the services behind them. A flip
 * travels from the toggle's event through its handler into AudioService, the music manager or the
 * preferences, or SettingsGameManager. OnCreated subscribes before it sets the switches, so the
 * handlers can run during set-up as well, while OnShown only refreshes what the switches display.
 * The pointers that OnCreated uses without a check (sound, vibration, both links and back) must be
 * filled in before it runs.
 */
#include "menu_pages/popups/settings_panel.h"

#include "ads_analytics/analytics/app_analytic_handler.h"
#include "menu_pages/popups/legal_pages.h"
#include "platform/core/log.h"
#include "platform/device/device.h"
#include "platform/io/preferences.h"
#include "platform/tween/tween.h"
#include "platform/ui/toggle.h"
#include "services/media/audio_service.h"
#include "services/media/music_manager.h"
#include "services/media/play_sound.h"
#include "services/settings/settings_game_manager.h"
#include "services/settings/shared_preferences.h"
#include "ui_framework/menu/navigation.h"

namespace mosaria {
namespace {

/// Lets the row spring back before the browser covers the game.
constexpr float kLinkDelay = 0.5f;

void LogSwitch(std::string_view name, bool isOn) {
    LogInfo("{}: {}", name, isOn ? "True" : "False");
}

// While the page is set up this falls within the click of the button that opened it, and is not heard twice.
void Click() {
    PlaySound("click");
}

}  // namespace

void SettingsPanel::OnCreated() {
    MenuOverlay::OnCreated();
    toggleAudio->OnValueChanged.Subscribe(*this, &SettingsPanel::OnToggleAudio);
    toggleVibration->OnValueChanged.Subscribe(*this, &SettingsPanel::OnToggleVibrate);
    if (toggleMusic) toggleMusic->OnValueChanged.Subscribe(*this, &SettingsPanel::OnToggleMusic);
    if (toggleDoubleRow) toggleDoubleRow->OnValueChanged.Subscribe(*this, &SettingsPanel::OnToggleDoubleRow);
    privacyBtn->OnClicked.Subscribe(*this, &SettingsPanel::OnPrivacyClicked);
    userTermsBtn->OnClicked.Subscribe(*this, &SettingsPanel::OnUserTermsCLicked);
    backBtn->OnClicked.Subscribe(*this, OnClickBack);

    // Through the handlers, which store a value that differs from the layout's again.
    toggleAudio->SetOn(!AudioService::IsAudioMute());
    // The services store mutes while the switches show "on", so the value is negated here and
    // again in the handler: a stored mute of true gives SetOn(false), and the handler then writes
    // true back.
    if (toggleMusic) toggleMusic->SetOn(!GetMusicMuteState());
    toggleVibration->SetOn(!AudioService::IsVibrationMute());
    if (toggleDoubleRow) toggleDoubleRow->SetOn(SettingsGameManager::Instance().IsDoubleRow());
    // Comes last, so that a change made by the SetOn calls above does not reach the analytics as a
    // flip by the player.
    isInitialized_ = true;
}

void SettingsPanel::OnShown() {
    // The two-row tray also turns on by itself for a large puzzle, so the page catches up each time it is shown.
    toggleAudio->SetOnSilently(!AudioService::IsAudioMute());
    // Silently, because isInitialized_ is already true by now: through the handlers, a refresh
    // would click and be logged as the player's choice.
    toggleVibration->SetOnSilently(!AudioService::IsVibrationMute());
    if (toggleMusic) toggleMusic->SetOnSilently(!GetMusicMuteState());
    if (toggleDoubleRow) toggleDoubleRow->SetOnSilently(SettingsGameManager::Instance().IsDoubleRow());
}

void SettingsPanel::OnToggleAudio(bool isOn) {
    LogSwitch("toggleAudio", isOn);
    AudioService::SetAudioMute(!isOn);
    // Clicks only on switching on, and after the mute is lifted, so that the sound is already back
    // when the click plays.
    if (isOn) Click();
}

void SettingsPanel::OnToggleMusic(bool isOn) {
    LogSwitch("toggleMusic", isOn);
    SetMusicMuteState(!isOn);
    if (isOn) Click();
}

void SettingsPanel::OnToggleVibrate(bool isOn) {
    LogSwitch("toggleVibvate", isOn);
    AudioService::SetVibrationMute(!isOn);
    // Clicks both ways, as this switch leaves the sound alone.
    Click();
}

void SettingsPanel::OnToggleDoubleRow(bool isOn) {
    LogSwitch("toggleDoubleRow", isOn);
    SettingsGameManager::Instance().SetIsDoubleRow(isOn);
    Click();
    if (isInitialized_)
        AppAnalyticHandler::LogEvent(AppAnalyticEventName::set_doubleRow, "status", isOn ? "open" : "close");
}

bool SettingsPanel::GetMusicMuteState() {
    // Needs no instance, unlike the setter, which has to check for one.
    return MusicManager::IsMusicMute();
}

void SettingsPanel::SetMusicMuteState(bool isMute) {
    if (MusicManager* music = MusicManager::Instance())
        music->SetMusicMute(isMute);
    else
        Prefs().SetInt(kMusicMuteKey, isMute ? 1 : 0);
}

void SettingsPanel::OnPrivacyClicked() {
    OpenLink(PrivacyPolicyAddress());
}

void SettingsPanel::OnUserTermsCLicked() {
    OpenLink(TermsOfUseAddress());
}

void SettingsPanel::OpenLink(std::string address) {
    // The callback runs after this function has returned, so it takes the address with it.
    CallAfter(*this, kLinkDelay, [address = std::move(address)] { Device::Current().OpenAddress(address); });
}

void SettingsPanel::OnClickBack() {
    ReturnFromSubView();
}

void SettingsPanel::OnPointerUp(const Pointer&) {
    LogInfo("TouchUp 事件触发: {}", GetNode().Name());
}

}  // namespace mosaria
