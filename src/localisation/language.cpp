/*
 * Answers questions about a language from one table, indexed by the value of LanguageType. The
 * getters look up a row and fall back when there is none. FromLocale goes the other way: it cuts
 * the locale down to its language part, treats Chinese and Norwegian specially, and then searches
 * the table by code.
 */
#include "localisation/language.h"

#include <algorithm>
#include <array>

#include "platform/device/device.h"

namespace mosaria {

namespace {

struct LanguageFacts {
    std::string_view name;
    std::string_view nativeName;
    std::string_view code;
    std::string_view serverCode;
    // When false, the language is never picked from a locale, so "hi" leads to English although
    // Hindi has a row.
    bool followsLocale = true;
};

// Rows must follow the order of LanguageType, because lookups use the enumerator as index and
// FromLocale turns a position back into one. A new language needs its row at the same place.
constexpr std::array<LanguageFacts, kLanguageCount> kLanguages{{
    {"English", "English", "en", "en"},
    {"ChineseSimplified", "简体中文", "zh-CN", "zh"},
    {"ChineseTraditional", "繁體中文", "zh-TW", "zh-TW"},
    {"Japanese", "日本語", "ja", "ja"},
    {"Korean", "한국어", "ko", "ko"},
    {"French", "Français", "fr", "fr"},
    {"German", "Deutsch", "de", "de"},
    {"Spanish", "Español", "es", "es_419"},
    {"Russian", "Русский", "ru", "ru"},
    {"Portuguese", "Português", "pt", "pt_BR"},
    {"Italian", "Italiano", "it", "en"},
    {"Arabic", "العربية", "ar", "en"},
    {"Thai", "ไทย", "th", "th"},
    {"Vietnamese", "Tiếng Việt", "vi", "vi"},
    {"Turkish", "Türkçe", "tr", "en"},
    {"Polish", "Polski", "pl", "en"},
    {"Dutch", "Nederlands", "nl", "en"},
    {"Swedish", "Svenska", "sv", "en"},
    {"Norwegian", "Norsk", "no", "en"},
    {"Danish", "Dansk", "da", "en"},
    {"Finnish", "Suomi", "fi", "en"},
    {"Czech", "Čeština", "cs", "en"},
    {"Hungarian", "Magyar", "hu", "en"},
    {"Romanian", "Română", "ro", "en"},
    {"Greek", "Ελληνικά", "el", "en"},
    {"Hebrew", "עברית", "he", "en"},
    {"Hindi", "हिन्दी", "hi", "hi", false},
    {"Malay", "Bahasa Melayu", "ms", "en", false},
    {"Indonesian", "Bahasa Indonesia", "id", "id", false},
    {"Ukrainian", "Українська", "uk", "en"},
    {"Spanish_s", "Spanish_s", "en", "es_ES", false},
    {"Portuguese_p", "Portuguese_p", "en", "pt_PT", false},
}};

const LanguageFacts* FindFacts(LanguageType language) {
    // A negative value turns into a huge unsigned one, so the single comparison below rejects both
    // ends.
    const auto index = static_cast<std::size_t>(language);
    return index < kLanguages.size() ? &kLanguages[index] : nullptr;
}

std::string NumberOf(LanguageType language) {
    return std::to_string(static_cast<int>(language));
}

LanguageType ChineseFor(std::string_view locale) {
    const auto has = [&](std::string_view tag) { return locale.find(tag) != std::string_view::npos; };
    // An explicit Hans outweighs the region: "zh-Hans-HK" is Simplified, "zh-HK" Traditional, and
    // plain "zh" Simplified. The search is case-sensitive.
    const bool isTraditional = !has("Hans") && (has("Hant") || has("TW") || has("HK") || has("MO"));
    return isTraditional ? LanguageType::ChineseTraditional : LanguageType::ChineseSimplified;
}

}  // namespace

std::string LanguageUtility::GetLanguageName(LanguageType language) {
    const LanguageFacts* facts = FindFacts(language);
    return facts ? std::string(facts->name) : NumberOf(language);
}

std::string LanguageUtility::GetLanguageNativeName(LanguageType language) {
    const LanguageFacts* facts = FindFacts(language);
    return facts ? std::string(facts->nativeName) : NumberOf(language);
}

std::string LanguageUtility::GetLanguageCode(LanguageType language) {
    const LanguageFacts* facts = FindFacts(language);
    return std::string(facts ? facts->code : "en");
}

std::string LanguageUtility::GetServerCode(LanguageType language) {
    const LanguageFacts* facts = FindFacts(language);
    return std::string(facts ? facts->serverCode : "en");
}

LanguageType LanguageUtility::FromLocale(std::string_view locale) {
    // "pt_BR.UTF-8" becomes "pt". Without a separator the search yields npos, and substr keeps the
    // whole string.
    const std::string_view code = locale.substr(0, locale.find_first_of("_-.@"));
    if (code == "zh") return ChineseFor(locale);
    // Bokmål and Nynorsk have codes of their own, while the table knows Norwegian only as "no".
    if (code == "nb" || code == "nn") return LanguageType::Norwegian;
    // The region is not looked at here, so "pt_PT" gives Portuguese just as "pt_BR" does.
    const auto found =
        std::ranges::find_if(kLanguages, [&](const auto& facts) { return facts.followsLocale && facts.code == code; });
    return found == kLanguages.end() ? LanguageType::English : static_cast<LanguageType>(found - kLanguages.begin());
}

LanguageType LanguageUtility::GetSystemLanguage() {
    return FromLocale(Device::Current().Locale());
}

}  // namespace mosaria
