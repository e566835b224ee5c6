#pragma once

#include <string>
#include <string_view>

namespace mosaria {

enum class LanguageType {
    English,
    ChineseSimplified,
    ChineseTraditional,
    Japanese,
    Korean,
    French,
    German,
    Spanish,
    Russian,
    Portuguese,
    Italian,
    Arabic,
    Thai,
    Vietnamese,
    Turkish,
    Polish,
    Dutch,
    Swedish,
    Norwegian,
    Danish,
    Finnish,
    Czech,
    Hungarian,
    Romanian,
    Greek,
    Hebrew,
    Hindi,
    Malay,
    Indonesian,
    Ukrainian,
    Spanish_s,
    Portuguese_p
};

inline constexpr int kLanguageCount = static_cast<int>(LanguageType::Portuguese_p) + 1;

/// The names and codes of a language. A value outside the list is named by its number and coded as English.
class LanguageUtility {
public:
    /// The enumerator as it is spelled, which also names the language's translation file.
    static std::string GetLanguageName(LanguageType language);
    static std::string GetLanguageNativeName(LanguageType language);
    static std::string GetLanguageCode(LanguageType language);
    /// What the content server calls it; English for the languages that the server lacks.
    static std::string GetServerCode(LanguageType language);

    /// The language for a locale such as "pt_BR.UTF-8"; English for one that no language is chosen by.
    static LanguageType FromLocale(std::string_view locale);
    static LanguageType GetSystemLanguage();
};

}  // namespace mosaria
