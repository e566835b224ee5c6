/*
 * Finds texts that have no LocalizedText and either logs them or gives them one with a key made
 * from their wording. Both operations use the same filter, so the log for the whole stage shows
 * what would be changed from its root.
 */
#include "localisation/quick_localization_tool.h"

#include <cctype>

#include "localisation/localized_text.h"
#include "platform/core/log.h"
#include "platform/scene/stage.h"
#include "platform/ui/text.h"

namespace mosaria {

namespace {

constexpr int kMaxKeyLength = 50;
constexpr std::string_view kDropped = "\r!?.,:;()[]{}\"'";

// In UTF-8 the continuation bytes have the form 10xxxxxx. The two bytes of "é", C3 and A9,
// therefore count as one character: C3 starts it and A9 does not.
bool StartsCharacter(unsigned char utf8Byte) {
    return (utf8Byte & 0xC0) != 0x80;
}

std::vector<Text*> UnlocalizedTexts(const Node& root) {
    std::vector<Text*> texts = root.FindAllBelow<Text>();
    // Leaving out nodes that already have the component keeps a repeated run from adding a second
    // one.
    std::erase_if(texts,
                  [](const Text* text) { return text->GetText().empty() || text->GetNode().Get<LocalizedText>(); });
    return texts;
}

}  // namespace

void QuickLocalizationTool::AddLocalizationToGameObject(Node& rootObject, std::string_view category) {
    const std::vector<Text*> texts = UnlocalizedTexts(rootObject);
    for (Text* text : texts) {
        const std::string key = GenerateKeyFromText(text->GetText());
        text->GetNode().Add<LocalizedText>().SetLocalizationKey(key, category);
        LogInfo("Added LocalizedText to {} with key: {}", text->GetNode().Name(), key);
    }
    LogInfo("Quick Localization completed! Added {} LocalizedText components.", texts.size());
}

std::string QuickLocalizationTool::GenerateKeyFromText(std::string_view text) {
    if (text.empty()) return "empty";
    std::string key;
    int length = 0;
    // The bytes are unsigned because std::tolower is undefined for negative values other than EOF,
    // which bytes above 127 could become as plain char.
    for (const unsigned char c : text) {
        // Dropped characters are skipped before counting, so they use up none of the length limit.
        if (kDropped.find(static_cast<char>(c)) != std::string_view::npos) continue;
        // Stops at the first byte of the 51st character, so a character of several bytes is never
        // cut in half.
        if (StartsCharacter(c) && ++length > kMaxKeyLength) break;
        // For example, "Game Over!" becomes "game_over".
        key += c == ' ' || c == '\n' ? '_' : static_cast<char>(std::tolower(c));
    }
    return key;
}

void QuickLocalizationTool::CollectUnlocalizedTexts() {
    LogInfo("=== Unlocalized Texts in Scene ===");
    for (const Text* text : UnlocalizedTexts(Stage::Current().Root()))
        LogInfo("Text: {} - '{}'", text->GetNode().Name(), text->GetText());
}

}  // namespace mosaria
