/*
 * Holds one item per key and loads each language's file lazily. Looking up or updating a text
 * reads only the language concerned, while operations that depend on the whole set of keys first
 * read every file still pending. The map and the key vector hold the same keys, the vector for
 * order of first appearance; ItemFor and RemoveItem keep the two in step.
 */
#include "localisation/localization_data.h"

#include <algorithm>

#include "localisation/translation_file.h"
#include "platform/core/log.h"
#include "platform/io/resources.h"

namespace mosaria {

const std::string& LocalizationItem::GetValue(LanguageType language) const {
    const auto found = std::ranges::find(values, language, &LanguageValue::language);
    return found == values.end() ? key : found->value;
}

void LocalizationItem::SetValue(LanguageType language, std::string value) {
    const auto found = std::ranges::find(values, language, &LanguageValue::language);
    if (found == values.end())
        values.push_back({language, std::move(value)});
    else
        found->value = std::move(value);
}

LocalizationDataPtr LocalizationData::FromResources() {
    auto table = std::make_shared<LocalizationData>();
    // The cast needs the enumerators to run from 0 to kLanguageCount - 1 without gaps.
    for (int i = 0; i < kLanguageCount; ++i) table->languagesWithFiles_.push_back(static_cast<LanguageType>(i));
    table->unread_.insert(table->languagesWithFiles_.begin(), table->languagesWithFiles_.end());
    return table;
}

std::string LocalizationData::GetLocalizedText(std::string_view key, LanguageType language) {
    Read(language);
    const auto found = items_.find(key);
    return found == items_.end() ? std::string(key) : found->second.GetValue(language);
}

void LocalizationData::AddOrUpdateItem(std::string_view key, LanguageType language, std::string value) {
    // The file has to be read before the update; read later, it would overwrite the new value with
    // its own.
    Read(language);
    ItemFor(key).SetValue(language, std::move(value));
}

void LocalizationData::RemoveItem(std::string_view key) {
    // With a file still pending, a later read could bring the erased key back.
    ReadAll();
    items_.erase(std::string(key));
    std::erase(keys_, key);
}

bool LocalizationData::ContainsKey(std::string_view key) {
    ReadAll();
    return items_.contains(key);
}

std::vector<std::string> LocalizationData::GetAllKeys() {
    ReadAll();
    return keys_;
}

// Reads no file: the languages with files are listed from the start, and others follow if an item
// already in memory has a value for them.
std::vector<LanguageType> LocalizationData::GetSupportedLanguages() const {
    std::vector<LanguageType> languages = languagesWithFiles_;
    for (const std::string& key : keys_)
        for (const LanguageValue& value : items_.at(key).values) AddLanguageOnce(languages, value.language);
    return languages;
}

void LocalizationData::Read(LanguageType language) {
    // Erasing before reading means each language is tried once. After a failed read the error is
    // not logged again, and lookups fall back to the key.
    if (unread_.erase(language) == 0) return;
    const Result<std::string> content = ReadResource(TranslationResource(language));
    if (!content) {
        LogError("Cannot read {}: {}", TranslationResource(language), content.Error().message);
        return;
    }
    // When a file repeats a key, its last text wins.
    for (auto& [key, text] : ParseTranslations(*content)) ItemFor(key).SetValue(language, std::move(text));
}

void LocalizationData::ReadAll() {
    while (!unread_.empty()) Read(*unread_.begin());
}

LocalizationItem& LocalizationData::ItemFor(std::string_view key) {
    const auto [item, isNew] = items_.try_emplace(std::string(key), LocalizationItem{std::string(key)});
    if (isNew) keys_.emplace_back(key);
    return item->second;
}

void AddLanguageOnce(std::vector<LanguageType>& languages, LanguageType language) {
    if (std::ranges::find(languages, language) == languages.end()) languages.push_back(language);
}

}  // namespace mosaria
