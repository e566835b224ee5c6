#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "localisation/language.h"

namespace mosaria {

struct Translation {
    std::string key;
    std::string text;
};

/// The resource that holds a language's translations.
std::string TranslationResource(LanguageType language);

/// Reads lines of an English text, a tab and its translation, in which a backslash and an "n" stand for a line break.
/// Lines without a tab are skipped.
std::vector<Translation> ParseTranslations(std::string_view content);

}  // namespace mosaria
