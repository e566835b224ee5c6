#pragma once

#include <string>
#include <vector>

#include "localisation/language.h"

namespace mosaria {

/// The current language, for code that has no use for the tables.
class LocalizationSettingsService {
public:
    /// The value of the `lang` header of a request to the content server.
    static std::string GetCurrentLanguageRequestHead();
    static LanguageType GetCurrentLanguage();
    static void SetLanguage(LanguageType language);
    static std::vector<LanguageType> GetSupportedLanguages();
    static std::string GetLanguageDisplayName(LanguageType language);
    /// Changes to the device's language when that is supported, else to English.
    static void SetupDefaultLanguage();
};

}  // namespace mosaria
