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

    static void OnToggleAudio(bool isOn);
    static void OnToggleMusic(bool isOn);
    static void OnToggleVibrate(bool isOn);
    static void OnToggleDoubleRow(bool isOn);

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
};

void BuildSettingsPanel(Node& root);

}  // namespace mosaria
