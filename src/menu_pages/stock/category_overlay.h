#pragma once

#include "menu_pages/stock/puzzle_choice.h"
#include "ui_framework/menu/menu_overlay.h"

namespace mosaria {

class Button;
class RawImage;
class ScrollView;
class Text;

/// The puzzles of one category, on a page that slides in over the tabs.
class CategoryOverlay : public MenuOverlay {
public:
    Button* backButton = nullptr;
    Text* categoryName = nullptr;
    Template puzzleWidgetPrefab;
    Node* puzzlesParent = nullptr;
    ScrollView* list = nullptr;

    /// The category must outlive the page.
    void OpenCategory(const CategoryObject& categoryObject);
    void LoadCategory();

private:
    void OnCreated() override;

    const CategoryObject* categoryObject_ = nullptr;
};

/// Beside a Button: one piece count of a puzzle.
class PuzzleSettingWidget : public Component {
public:
    Text* label = nullptr;

    void SetPuzzleSettings(const PuzzleChoice& choice);
    /// Asks first when there is a saved game to go on with.
    void OpenPuzzle();
    void LoadPuzzle(bool tryLoad) { choice_.Play(tryLoad); }

private:
    void OnCreated() override;

    PuzzleChoice choice_;
};

/// Beside a Button: a puzzle's picture with its piece counts. The button stands for the first of them.
class PuzzleItemWidget : public Component {
public:
    RawImage* icon = nullptr;
    Template puzzleSettingsPrefab;
    Node* settingsParent = nullptr;

    void SetPuzzleInfo(const PuzzleInfoObject& puzzleInfo);
    void LoadPuzzleSettings(const PuzzleInfoObject& puzzleInfo);
    void OnButtonClick();

private:
    void OnCreated() override;
};

void BuildCategoryOverlay(Node& root);

}  // namespace mosaria
