#pragma once

#include <string>

#include "platform/ui/pointer.h"
#include "ui_framework/menu/menu_overlay.h"

namespace mosaria {

class Button;
class Toggle;

/// The switches for sound, music, vibration and the two-row tray, and the links to the privacy policy and the terms.
class SettingsPanel : public MenuOverlay, public PressListener {
public:
    Toggle* toggleAudio = nullptr;
    Toggle* toggleVibration = nullptr;
    /// These two may be null.
    Toggle* toggleMusic = nullptr;
    Toggle* toggleDoubleRow = nullptr;
    Button* privacyBtn = nullptr;
    Button* userTermsBtn = nullptr;
    Button* backBtn = nullptr;

    /// While the page sets its switches up, these store the same values again; only the player's flip of the two-row
    /// switch is reported.
    void OnToggleAudio(bool isOn);
    void OnToggleMusic(bool isOn);
    void OnToggleVibrate(bool isOn);
    void OnToggleDoubleRow(bool isOn);

    /// Through the music service or, in a scene that has none, in the preferences.
    static bool GetMusicMuteState();
    static void SetMusicMuteState(bool isMute);

    void OnPrivacyClicked();
    void OnUserTermsCLicked();
    static void OnClickBack();

private:
    void OnCreated() override;
    void OnShown() override;
    void OnPointerUp(const Pointer& pointer) override;

    void OpenLink(std::string address);

    bool isInitialized_ = false;
};

void BuildSettingsPanel(Node& root);

}  // namespace mosaria
