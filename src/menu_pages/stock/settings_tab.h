#pragma once

#include <string>

#include "menu_pages/stock/stock_tab.h"
#include "model/settings.h"

namespace mosaria {

class Button;

/// The switches that change how a puzzle is played.
class SettingsTab : public StockTab {};

/// Beside a Button: one switch.
class SettingsOptionWidget : public MenuWidget {
public:
    SettingsOptions setting = SettingsOptions::FreeSnap;
    /// Runs from the look of "on" to that of "off".
    TweenBase* toggleTween = nullptr;
    /// May be null.
    Button* infoButton = nullptr;

    void UpdateWidget() override;
    void OnClick();
    void OnInfoClick();
    void OnSettingChanged(SettingsOptions changed, bool value);

    /// Both are localised.
    std::string GetTitleForSetting() const;
    std::string GetDescriptionForSetting() const;

private:
    void OnCreated() override;
};

void BuildSettingsTab(Node& root);

}  // namespace mosaria
