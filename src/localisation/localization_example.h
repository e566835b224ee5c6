#pragma once

#include "localisation/localization_settings_service.h"
#include "platform/scene/component.h"

namespace mosaria {

class LocalizedText;

/// A demonstration of keyed and formatted texts that the game does not use; its operations are for buttons.
class LocalizationExample : public Component {
public:
    /// Each may be null.
    LocalizedText* titleText = nullptr;
    LocalizedText* descriptionText = nullptr;

    void SwitchToNextLanguage() { SwitchToNeighbour(1); }
    void SwitchToPreviousLanguage() { SwitchToNeighbour(-1); }
    void SwitchToEnglish() { LocalizationSettingsService::SetLanguage(LanguageType::English); }
    void SwitchToChinese() { LocalizationSettingsService::SetLanguage(LanguageType::ChineseSimplified); }
    void SwitchToJapanese() { LocalizationSettingsService::SetLanguage(LanguageType::Japanese); }
    void ShowLocalizedMessage() const;
    void ShowFormattedMessage(int level, int score) const;

private:
    void OnStart() override;
    void SwitchToNeighbour(int step);
};

}  // namespace mosaria
