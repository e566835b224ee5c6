#pragma once

#include <string>
#include <vector>

#include "localisation/language.h"
#include "platform/scene/component.h"

namespace mosaria {

class Button;
class Dropdown;
class Text;

/// Lets the player choose among the supported languages. Every part is optional, and the choice is not stored.
class LanguageSelector : public Component {
public:
    Dropdown* languageDropdown = nullptr;
    Button* previousButton = nullptr;
    Button* nextButton = nullptr;
    Text* currentLanguageText = nullptr;
    bool showNativeNames = true;

    /// Runs when it starts.
    void Initialize();
    void RefreshLanguageList();
    /// Both wrap round.
    void SelectPreviousLanguage() { SelectNeighbour(-1); }
    void SelectNextLanguage() { SelectNeighbour(1); }
    void ChangeLanguage(LanguageType newLanguage);

private:
    void OnStart() override { Initialize(); }
    void SelectNeighbour(int step);
    void Select(int index);
    void ShowLanguage(LanguageType language);
    std::string NameOf(LanguageType language) const;

    std::vector<LanguageType> availableLanguages_;
    int currentLanguageIndex_ = 0;
    Scope subscriptions_;
};

}  // namespace mosaria
