#pragma once

#include <span>

#include "localisation/localization_data.h"
#include "platform/core/event.h"

namespace mosaria {

/// Holds the translation tables and the current language, which is chosen from the device's at every start.
class LocalizationManager {
public:
    /// The run's manager. Unless another was provided, the first request makes it with the game's own tables, so
    /// nothing can ask too early.
    static LocalizationManager& Instance();

    LocalizationManager();
    LocalizationManager(std::vector<LocalizationDataPtr> tables, LanguageType defaultLanguage);

    /// The key itself when there is no translation. A category without a table searches all tables.
    std::string GetLocalizedText(std::string_view key, std::string_view category = kCommonCategory);
    /// Fills in "{0}", "{1}" and so on. A text that cannot be formatted is logged and returned as it stands.
    std::string GetFormattedText(std::string_view key, std::span<const std::string> args);
    bool ContainsKey(std::string_view key, std::string_view category = kCommonCategory);

    LanguageType CurrentLanguage() const { return currentLanguage_; }
    std::string GetCurrentLanguageNativeName() const;
    /// The default language first.
    const std::vector<LanguageType>& SupportedLanguages() const { return supportedLanguages_; }
    /// A language that is not supported is refused with a warning.
    void ChangeLanguage(LanguageType newLanguage);
    /// With the old and the new language.
    Event<LanguageType, LanguageType> OnLanguageChanged;

    void AddLocalizationData(const LocalizationDataPtr& data);
    void RemoveLocalizationData(const LocalizationDataPtr& data);
    /// Takes in changes made to the tables and has every localised component refresh.
    void ReloadLocalizationData();

private:
    void RebuildCache();
    void Cache(const LocalizationDataPtr& table);
    LocalizationData* FindTable(std::string_view category) const;
    void RebuildSupportedLanguages();
    bool Supports(LanguageType language) const;
    void SetCurrentLanguage(LanguageType language);

    LanguageType defaultLanguage_;
    std::vector<LocalizationDataPtr> localizationDataList_;
    LanguageType currentLanguage_ = LanguageType::English;
    std::vector<LocalizationDataPtr> dataCache_;  // One table of each category.
    std::vector<LanguageType> supportedLanguages_;
};

}  // namespace mosaria
