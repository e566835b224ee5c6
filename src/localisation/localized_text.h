#pragma once

#include <string>
#include <vector>

#include "localisation/localization_data.h"
#include "localisation/localized_component.h"

namespace mosaria {

class Text;

struct LanguageFontData {
    LanguageType language;
    /// A font family; empty for none.
    std::string uiFont;
};

/// Keeps the Text on its node translated. Without a key of its own, the English that the text starts with is the key.
/// Change such a text through this component: what is set on the Text itself is lost at the next refresh.
class LocalizedText : public LocalizedComponent {
public:
    /// A language that is not listed keeps the font of the one before.
    bool useLanguageSpecificFont = false;
    std::vector<LanguageFontData> languageFonts;

    const std::string& LocalizationKey() const { return localizationKey_; }
    /// An empty category leaves the category as it is.
    void SetLocalizationKey(std::string_view key, std::string_view category = {});
    const std::string& Category() const { return category_; }
    void SetCategory(std::string category);
    /// The values of "{0}", "{1}" and so on; none turns formatting off.
    void SetFormatParameters(std::vector<std::string> parameters);

    void UpdateText();
    void UpdateFont();
    std::string GetCurrentText() const;
    /// Shown as it is, until the next refresh.
    void SetText(std::string text);

private:
    bool Bind() override;
    void Refresh() override { UpdateText(); }

    std::string localizationKey_;
    std::string category_{kCommonCategory};
    std::vector<std::string> formatParameters_;
    Text* uiText_ = nullptr;
};

}  // namespace mosaria
