/*
 * Compares the texts marked in the game's sources with the translation file of each language.
 * MarkedTexts scans a source for string literals that are followed by _loc or open a Localize
 * call, and TextsOfTheGame gathers them over the src folder. The tests then require every language
 * to have each text once, with matching placeholders. The scanner has a test of its own, since a
 * text it overlooked might never be asked for.
 */
#include <regex>
#include <set>

#include <gmock/gmock.h>

#include "localisation/translation_file.h"
#include "platform/io/files.h"

namespace mosaria {

namespace {

const std::filesystem::path kProject = MOSARIA_SOURCE_FOLDER;

/// Reads the literal whose opening quote is at `at`, and leaves `at` after its closing one.
std::string ReadLiteral(std::string_view source, std::size_t& at) {
    std::string text;
    const char quote = source[at++];
    // A line break ends the literal too, so an unpaired quote cannot swallow more than the rest of
    // its line.
    for (; at < source.size() && source[at] != quote && source[at] != '\n'; ++at) {
        const bool isEscape = source[at] == '\\';
        if (isEscape) ++at;
        // Only \n is translated; any other escaped character stands for itself, so \" gives a
        // quote without closing the literal.
        text += isEscape && source[at] == 'n' ? '\n' : source[at];
    }
    // At the end of the source there is no closing quote to step over, so the position is held at
    // the size.
    at = std::min(at + 1, source.size());
    return text;
}

/// Reads neighbouring literals as one, as the compiler does.
std::string ReadJoinedLiterals(std::string_view source, std::size_t& at) {
    // `at` ends just after the last closing quote, not after the blanks behind it, because the
    // caller looks for _loc exactly there.
    std::string text = ReadLiteral(source, at);
    for (std::size_t next; (next = source.find_first_not_of(" \n", at)) < source.size() && source[next] == '"';)
        text += ReadLiteral(source, at = next);
    return text;
}

std::set<std::string> MarkedTexts(std::string_view source) {
    std::set<std::string> texts;
    for (std::size_t at = 0; (at = source.find_first_of("\"'/", at)) < source.size();) {
        if (source[at] == '/') {
            // A comment on the last line has no line break; find then gives npos, which also ends
            // the loop.
            at = source.substr(at).starts_with("//") ? source.find('\n', at) : at + 1;
        } else if (source[at] == '\'') {
            // Character literals are read and dropped, otherwise '"' would seem to open a string.
            ReadLiteral(source, at);
        } else {
            // Looks back over blanks to what stands before the quote. This must happen before the
            // literal is read, because reading moves `at`.
            const bool isArgument = source.substr(0, source.find_last_not_of(" \n", at - 1) + 1).ends_with("Localize(");
            std::string text = ReadJoinedLiterals(source, at);
            if (isArgument || source.substr(at).starts_with("_loc")) texts.insert(std::move(text));
        }
    }
    return texts;
}

std::set<std::string> TextsOfTheGame() {
    std::set<std::string> texts;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(kProject / "src"))
        if (entry.is_regular_file()) texts.merge(MarkedTexts(*ReadFile(entry.path())));
    texts.erase("");
    return texts;
}

// Takes whole placeholders and stray braces: "{0} of {1}" gives {0} and {1}. A multiset lets a
// translation reorder them but not lose or repeat one.
std::multiset<std::string> Placeholders(const std::string& text) {
    // The token iterators refer to this regex, so it must be a named object that outlives them.
    const std::regex placeholder(R"(\{[^{}]*\}|[{}])");
    return {std::sregex_token_iterator(text.begin(), text.end(), placeholder), {}};
}

std::vector<Translation> TranslationsOf(LanguageType language) {
    return ParseTranslations(*ReadFile(kProject / "assets" / TranslationResource(language)));
}

TEST(Translations, TheScanFindsMarkedTextsAndNoOthers) {
    // Covers a commented text, an unmarked one, a quote as a character, escaped quotes, slashes
    // inside a string, joined lines, and a second argument, which is not a key.
    EXPECT_THAT(MarkedTexts(R"cpp(
                    // "Comment"_loc
                    Add("Name", '"', "It's \"one\""_loc, "a//b");
                    Localize(
                        "Two\n"
                        "lines {0}",
                        "argument");)cpp"),
                ::testing::UnorderedElementsAre("It's \"one\"", "Two\nlines {0}"));
}

TEST(Translations, EveryLanguageHasEveryTextOnceWithItsPlaceholders) {
    std::set<std::string> wanted = TextsOfTheGame();
    // Guards against a scan that found nothing, which would leave little to compare.
    ASSERT_TRUE(wanted.contains("March"));
    // English keys are added, so a text the scan does not see is still required of the other
    // languages.
    for (const Translation& line : TranslationsOf(LanguageType::English)) wanted.insert(line.key);

    for (int i = 0; i < kLanguageCount; ++i) {
        const auto language = static_cast<LanguageType>(i);
        SCOPED_TRACE(TranslationResource(language));
        std::set<std::string> keys;
        for (const auto& [key, text] : TranslationsOf(language)) {
            EXPECT_TRUE(keys.insert(key).second) << "twice: " << key;
            EXPECT_NE(text, "") << key;
            // Without braces both sets would be empty, so the regex is spared.
            if ((key + text).find_first_of("{}") == std::string::npos) continue;
            EXPECT_EQ(Placeholders(text), Placeholders(key)) << key;
        }
        std::vector<std::string> missing;
        // set_difference needs sorted ranges, which std::set provides. Keys that are in the file
        // but not wanted are not reported.
        std::ranges::set_difference(wanted, keys, std::back_inserter(missing));
        ASSERT_THAT(missing, ::testing::IsEmpty());
    }
}

TEST(Translations, EnglishShowsEveryTextAsItIsWritten) {
    for (const auto& [key, text] : TranslationsOf(LanguageType::English)) EXPECT_EQ(text, key);
}

}  // namespace

}  // namespace mosaria
