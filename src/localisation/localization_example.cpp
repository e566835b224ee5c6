/*
 * Demonstrates the manager and LocalizedText: it logs language changes, gives keys to two optional
 * texts and steps through the supported languages.
 */
#include "localisation/localization_example.h"

#include "localisation/localization_manager.h"
#include "localisation/localized_text.h"
#include "platform/core/log.h"

namespace mosaria {

void LocalizationExample::OnStart() {
    LocalizationManager::Instance().OnLanguageChanged.Subscribe(*this, [](LanguageType from, LanguageType to) {
        LogInfo("Language changed from {} to {}", LanguageUtility::GetLanguageName(from),
                LanguageUtility::GetLanguageName(to));
    });
    if (titleText) titleText->SetLocalizationKey("ui.start");
    if (descriptionText) {
        descriptionText->SetLocalizationKey("game.score");
        // A non-empty list makes the component format its text, so a "{0}" in the translation
        // becomes 1250.
        descriptionText->SetFormatParameters({"1250"});
    }
}

void LocalizationExample::ShowLocalizedMessage() const {
    LogInfo("Localized message: {}", LocalizationManager::Instance().GetLocalizedText("ui.confirm"));
}

void LocalizationExample::ShowFormattedMessage(int level, int score) const {
    // The arguments are passed as strings, level as "{0}" and score as "{1}".
    const std::string args[] = {std::to_string(level), std::to_string(score)};
    LogInfo("Formatted message: {}", LocalizationManager::Instance().GetFormattedText("level_complete_message", args));
}

void LocalizationExample::SwitchToNeighbour(int step) {
    LocalizationManager& manager = LocalizationManager::Instance();
    const auto& languages = manager.SupportedLanguages();
    const auto index = std::ranges::find(languages, manager.CurrentLanguage()) - languages.begin();
    // Adding the size before taking the remainder keeps a step back from going negative: with 3
    // languages, index 0 and step -1 give (0 - 1 + 3) % 3 = 2, the last one.
    manager.ChangeLanguage(languages[(index + step + std::ssize(languages)) % std::ssize(languages)]);
}

}  // namespace mosaria
