/*
 * Keeps a dropdown, a label and a pair of buttons in step with the current language. A choice made
 * with any of them goes through Select to the LocalizationManager, and the display is refreshed
 * when the manager reports the change. Changes made elsewhere therefore show up here too. Each
 * widget is optional.
 */
#include "localisation/language_selector.h"

#include "localisation/localization_manager.h"
#include "platform/core/log.h"
#include "platform/ui/dropdown.h"

namespace mosaria {

void LanguageSelector::Initialize() {
    RefreshLanguageList();
    // Drops the handlers of an earlier call, so that initialising twice does not make one click
    // count twice.
    subscriptions_.Reset();
    if (languageDropdown)
        languageDropdown->OnValueChanged.Subscribe(subscriptions_, [this](int index) { Select(index); });
    if (previousButton) previousButton->OnClicked.Subscribe(subscriptions_, [this] { SelectPreviousLanguage(); });
    if (nextButton) nextButton->OnClicked.Subscribe(subscriptions_, [this] { SelectNextLanguage(); });

    auto& languageChanged = LocalizationManager::Instance().OnLanguageChanged;
    // This subscription is held by the component rather than by subscriptions_, so the reset above
    // does not cover it.
    languageChanged.Unsubscribe(*this);
    languageChanged.Subscribe(*this, [this](LanguageType, LanguageType language) { ShowLanguage(language); });
}

void LanguageSelector::RefreshLanguageList() {
    availableLanguages_ = LocalizationManager::Instance().SupportedLanguages();
    if (availableLanguages_.empty()) LogWarning("No supported languages found!");
    if (languageDropdown) {
        std::vector<std::string> names;
        names.reserve(availableLanguages_.size());
        for (const LanguageType language : availableLanguages_) names.push_back(NameOf(language));
        languageDropdown->SetOptions(std::move(names));
    }
    ShowLanguage(LocalizationManager::Instance().CurrentLanguage());
}

void LanguageSelector::ChangeLanguage(LanguageType newLanguage) {
    LocalizationManager::Instance().ChangeLanguage(newLanguage);
}

void LanguageSelector::SelectNeighbour(int step) {
    const auto count = static_cast<int>(availableLanguages_.size());
    // Adding count keeps the sum from going negative: with 3 languages, one step back from 0 gives
    // (0 - 1 + 3) % 3 = 2.
    if (count > 0) Select((currentLanguageIndex_ + step + count) % count);
}

void LanguageSelector::Select(int index) {
    // Also covers an empty list, where no index is valid.
    if (index < 0 || index >= std::ssize(availableLanguages_)) return;
    currentLanguageIndex_ = index;
    ChangeLanguage(availableLanguages_[index]);
}

void LanguageSelector::ShowLanguage(LanguageType language) {
    if (availableLanguages_.empty()) return;
    const auto found = std::ranges::find(availableLanguages_, language);
    // A language missing from the list is displayed as the first entry; the language in use is not
    // changed by this.
    currentLanguageIndex_ =
        found == availableLanguages_.end() ? 0 : static_cast<int>(found - availableLanguages_.begin());
    // Set silently, since a value-changed event would lead back into Select and change the
    // language again.
    if (languageDropdown) languageDropdown->SetValueSilently(currentLanguageIndex_);
    if (currentLanguageText) currentLanguageText->SetText(NameOf(availableLanguages_[currentLanguageIndex_]));
}

std::string LanguageSelector::NameOf(LanguageType language) const {
    return showNativeNames ? LanguageUtility::GetLanguageNativeName(language)
                           : LanguageUtility::GetLanguageName(language);
}

}  // namespace mosaria
