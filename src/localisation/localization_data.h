#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "localisation/language.h"

namespace mosaria {

/// The category of every text of the game.
inline constexpr std::string_view kCommonCategory = "Common";

struct LanguageValue {
    LanguageType language;
    std::string value;
};

/// One English text and its translations.
struct LocalizationItem {
    std::string key;
    std::vector<LanguageValue> values;

    /// The key when the language has no value. An empty value is a translation like any other.
    const std::string& GetValue(LanguageType language) const;
    void SetValue(LanguageType language, std::string value);
};

/// A table of translations, keyed by the English wording.
class LocalizationData {
public:
    /// The table in assets/translations. A language's file is read when the language is first asked for.
    static std::shared_ptr<LocalizationData> FromResources();

    std::string category{kCommonCategory};

    /// The key itself when there is no translation.
    std::string GetLocalizedText(std::string_view key, LanguageType language);
    void AddOrUpdateItem(std::string_view key, LanguageType language, std::string value);
    void RemoveItem(std::string_view key);
    bool ContainsKey(std::string_view key);
    /// Both in order of first appearance.
    std::vector<std::string> GetAllKeys();
    std::vector<LanguageType> GetSupportedLanguages() const;

private:
    void Read(LanguageType language);
    void ReadAll();
    LocalizationItem& ItemFor(std::string_view key);

    std::map<std::string, LocalizationItem, std::less<>> items_;
    std::vector<std::string> keys_;
    std::vector<LanguageType> languagesWithFiles_;
    std::set<LanguageType> unread_;
};

using LocalizationDataPtr = std::shared_ptr<LocalizationData>;

/// Appends `language` unless it is listed already.
void AddLanguageOnce(std::vector<LanguageType>& languages, LanguageType language);

}  // namespace mosaria
