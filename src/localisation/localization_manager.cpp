/*
 * Answers text lookups from a cache with one table per category and tells subscribers when the
 * current language changes. The list of registered tables is the source; the cache and the
 * supported languages are derived from it and must be brought up to date whenever it changes.
 * Language switches all pass through SetCurrentLanguage. Adding or removing a table raises no
 * event, whereas ReloadLocalizationData does.
 */
#include "localisation/localization_manager.h"

#include <fmt/args.h>
#include <fmt/format.h>

#include "platform/core/log.h"
#include "platform/core/run_state.h"
#include "platform/ui/text.h"

namespace mosaria {

LocalizationManager& LocalizationManager::Instance() {
    return PerRun<LocalizationManager>();
}

LocalizationManager::LocalizationManager()
    : LocalizationManager({LocalizationData::FromResources()}, LanguageType::English) {}

LocalizationManager::LocalizationManager(std::vector<LocalizationDataPtr> tables, LanguageType defaultLanguage)
    : defaultLanguage_(defaultLanguage), localizationDataList_(std::move(tables)) {
    // Null tables go first because the steps below dereference every entry.
    std::erase(localizationDataList_, nullptr);
    RebuildCache();
    RebuildSupportedLanguages();
    const LanguageType systemLanguage = LanguageUtility::GetSystemLanguage();
    // The supported languages must be built by now, since Supports searches them. The default is
    // among them, so the result is a supported language either way.
    SetCurrentLanguage(Supports(systemLanguage) ? systemLanguage : defaultLanguage_);
    LogInfo("LocalizationManager initialized. Current language: {}",
            LanguageUtility::GetLanguageName(currentLanguage_));
}

std::string LocalizationManager::GetLocalizedText(std::string_view key, std::string_view category) {
    if (key.empty()) return {};
    // When the category has a table, its answer is final, even if that is just the key; the other
    // tables are not tried.
    if (LocalizationData* table = FindTable(category)) return table->GetLocalizedText(key, currentLanguage_);
    for (const auto& table : dataCache_)
        if (std::string text = table->GetLocalizedText(key, currentLanguage_); text != key) return text;
    LogWarning("Localization key '{}' not found in category '{}'", key, category);
    return std::string(key);
}

std::string LocalizationManager::GetFormattedText(std::string_view key, std::span<const std::string> args) {
    std::string format = GetLocalizedText(key);
    fmt::dynamic_format_arg_store<fmt::format_context> store;
    for (const std::string& arg : args) store.push_back(arg);
    try {
        // Every argument is a string, so a numeric specification such as "{0:d}" throws, as does
        // "{1}" when only one argument is given. The caller then gets the text with its
        // placeholders unfilled.
        return fmt::vformat(format, store);
    } catch (const fmt::format_error& error) {
        LogError("Format error for key '{}': {}", key, error.what());
        return format;
    }
}

// Unlike GetLocalizedText, this does not search the other tables: a category without a table gives
// false.
bool LocalizationManager::ContainsKey(std::string_view key, std::string_view category) {
    LocalizationData* table = FindTable(category);
    return table && table->ContainsKey(key);
}

std::string LocalizationManager::GetCurrentLanguageNativeName() const {
    return LanguageUtility::GetLanguageNativeName(currentLanguage_);
}

void LocalizationManager::ChangeLanguage(LanguageType newLanguage) {
    const std::string name = LanguageUtility::GetLanguageName(newLanguage);
    if (!Supports(newLanguage)) {
        LogWarning("Language {} is not supported!", name);
        return;
    }
    // Choosing the language that is already current raises no event, though the message below is
    // still logged.
    SetCurrentLanguage(newLanguage);
    LogInfo("Language changed to: {}", name);
}

void LocalizationManager::AddLocalizationData(const LocalizationDataPtr& data) {
    // Tables are compared by pointer, so the same table is not listed twice, but a different one
    // of the same category is accepted.
    if (!data || std::ranges::count(localizationDataList_, data) > 0) return;
    localizationDataList_.push_back(data);
    Cache(data);
    RebuildSupportedLanguages();
}

void LocalizationManager::RemoveLocalizationData(const LocalizationDataPtr& data) {
    // The list never holds null, so a null argument returns here, before its category is read.
    if (std::erase(localizationDataList_, data) == 0) return;
    std::erase_if(dataCache_, [&](const auto& table) { return table->category == data->category; });
    RebuildSupportedLanguages();
}

void LocalizationManager::ReloadLocalizationData() {
    RebuildCache();
    RebuildSupportedLanguages();
    // Raised directly, with the same language twice, because SetCurrentLanguage stays silent when
    // the language does not change.
    OnLanguageChanged.Raise(currentLanguage_, currentLanguage_);
    LogInfo("Localization data reloaded");
}

void LocalizationManager::RebuildCache() {
    dataCache_.clear();
    for (const auto& table : localizationDataList_) Cache(table);
}

// Of several tables with one category the last one cached wins, and it takes over the position of
// the earlier one in the search order.
void LocalizationManager::Cache(const LocalizationDataPtr& table) {
    const auto earlier = std::ranges::find(dataCache_, table->category, &LocalizationData::category);
    if (earlier == dataCache_.end())
        dataCache_.push_back(table);
    else
        *earlier = table;
}

LocalizationData* LocalizationManager::FindTable(std::string_view category) const {
    const auto found = std::ranges::find(dataCache_, category, &LocalizationData::category);
    return found == dataCache_.end() ? nullptr : found->get();
}

void LocalizationManager::RebuildSupportedLanguages() {
    // Starting from the default keeps it first and keeps it supported even when there are no
    // tables.
    supportedLanguages_ = {defaultLanguage_};
    for (const auto& table : localizationDataList_)
        for (const LanguageType language : table->GetSupportedLanguages())
            AddLanguageOnce(supportedLanguages_, language);
}

bool LocalizationManager::Supports(LanguageType language) const {
    return std::ranges::count(supportedLanguages_, language) > 0;
}

void LocalizationManager::SetCurrentLanguage(LanguageType language) {
    // Done even when the language stays the same, so that the constructor's call also passes on
    // the code for English, the initial value of the field.
    SetTextLanguage(LanguageUtility::GetLanguageCode(language));
    // The new language is stored before the event is raised, because handlers such as
    // LocalizedText's refresh ask the manager for the current language.
    const LanguageType old = std::exchange(currentLanguage_, language);
    if (old != language) OnLanguageChanged.Raise(old, language);
}

}  // namespace mosaria
