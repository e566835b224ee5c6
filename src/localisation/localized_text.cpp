/*
 * Writes the translation of a key into the node's Text, and optionally a font for the language.
 * The setters store their value and then call UpdateText, the same path that the base class takes
 * on a language change or when the component is shown.
 */
#include "localisation/localized_text.h"

#include "localisation/localization_manager.h"
#include "platform/core/log.h"
#include "platform/ui/text.h"

namespace mosaria {

bool LocalizedText::Bind() {
    uiText_ = GetNode().Get<Text>();
    if (!uiText_) {
        LogWarning("LocalizedText on {}: No Text component found!", GetNode().Name());
        return false;
    }
    // Taken before the first refresh, while the Text still holds its original wording. A key set
    // earlier is kept.
    if (localizationKey_.empty()) localizationKey_ = uiText_->GetText();
    return true;
}

void LocalizedText::SetLocalizationKey(std::string_view key, std::string_view category) {
    localizationKey_ = key;
    if (!category.empty()) category_ = category;
    UpdateText();
}

void LocalizedText::SetCategory(std::string category) {
    category_ = std::move(category);
    UpdateText();
}

void LocalizedText::SetFormatParameters(std::vector<std::string> parameters) {
    formatParameters_ = std::move(parameters);
    UpdateText();
}

void LocalizedText::UpdateText() {
    // Before binding, the setters only store their values; the refresh after Bind shows them. An
    // empty key leaves the Text untouched.
    if (!uiText_ || localizationKey_.empty()) return;
    LocalizationManager& manager = LocalizationManager::Instance();
    // Any parameter at all sends the text through formatting. Without parameters, braces in a
    // translation are shown literally.
    uiText_->SetText(formatParameters_.empty() ? manager.GetLocalizedText(localizationKey_, category_)
                                               : manager.GetFormattedText(localizationKey_, formatParameters_));
    UpdateFont();
}

void LocalizedText::UpdateFont() {
    if (!uiText_ || !useLanguageSpecificFont) return;
    const auto entry = std::ranges::find(languageFonts, LocalizationManager::Instance().CurrentLanguage(),
                                         &LanguageFontData::language);
    // An unlisted language or an empty family changes nothing, so the font already set remains.
    if (entry != languageFonts.end() && !entry->uiFont.empty()) uiText_->SetFont(entry->uiFont);
}

std::string LocalizedText::GetCurrentText() const {
    return uiText_ ? uiText_->GetText() : std::string();
}

void LocalizedText::SetText(std::string text) {
    if (uiText_) uiText_->SetText(std::move(text));
}

}  // namespace mosaria
