/*
 * Forwards to the run's LocalizationManager and to LanguageUtility and keeps no state of its own,
 * so a change made here reaches the manager's subscribers.
 */
#include "localisation/localization_settings_service.h"

#include "localisation/localization_manager.h"

namespace mosaria {

std::string LocalizationSettingsService::GetCurrentLanguageRequestHead() {
    return LanguageUtility::GetServerCode(GetCurrentLanguage());
}

LanguageType LocalizationSettingsService::GetCurrentLanguage() {
    return LocalizationManager::Instance().CurrentLanguage();
}

void LocalizationSettingsService::SetLanguage(LanguageType language) {
    LocalizationManager::Instance().ChangeLanguage(language);
}

// Returns a copy, which does not follow tables added or removed later.
std::vector<LanguageType> LocalizationSettingsService::GetSupportedLanguages() {
    return LocalizationManager::Instance().SupportedLanguages();
}

std::string LocalizationSettingsService::GetLanguageDisplayName(LanguageType language) {
    return LanguageUtility::GetLanguageNativeName(language);
}

void LocalizationSettingsService::SetupDefaultLanguage() {
    const LanguageType systemLanguage = LanguageUtility::GetSystemLanguage();
    const bool isSupported = std::ranges::count(GetSupportedLanguages(), systemLanguage) > 0;
    // English goes through the same check as any other choice: if the manager does not support it,
    // the request is refused with a warning and the current language stays.
    SetLanguage(isSupported ? systemLanguage : LanguageType::English);
}

}  // namespace mosaria
