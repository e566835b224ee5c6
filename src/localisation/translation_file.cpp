/*
 * Names the resource that holds a language's translations and parses its content into pairs of key
 * and text, in file order.
 */
#include "localisation/translation_file.h"

#include <sstream>

namespace mosaria {

namespace {

std::string WithLineBreaks(std::string text) {
    constexpr std::string_view kEscape = "\\n";
    // Replaces each written backslash and n with one real line break, so an entry can span lines
    // on screen while staying on one line in the file.
    for (auto at = text.find(kEscape); at != std::string::npos; at = text.find(kEscape, at))
        text.replace(at, kEscape.size(), "\n");
    return text;
}

}  // namespace

std::string TranslationResource(LanguageType language) {
    return "translations/" + LanguageUtility::GetLanguageName(language) + ".tsv";
}

std::vector<Translation> ParseTranslations(std::string_view content) {
    std::vector<Translation> translations;
    std::istringstream lines{std::string(content)};
    for (std::string line; std::getline(lines, line);) {
        // std::getline removes only the line feed, so files with CRLF endings would otherwise
        // leave a carriage return at the end of each text.
        if (line.ends_with('\r')) line.pop_back();
        // Splits at the first tab; later tabs stay in the text. Lines without a tab, blank ones
        // included, are skipped.
        if (const auto tab = line.find('\t'); tab != std::string::npos)
            translations.push_back({WithLineBreaks(line.substr(0, tab)), WithLineBreaks(line.substr(tab + 1))});
    }
    return translations;
}

}  // namespace mosaria
