#pragma once

#include "menu_pages/stock/puzzle_choice.h"
#include "menu_pages/stock/stock_tab.h"

namespace mosaria {

class RawImage;
class Text;

/// The first tab: the puzzles in progress, and a few to begin.
class HomeTab : public StockTab {};

/// Beside a Button: a card that starts a new game.
class PlayRadomWidget : public Component {
public:
    RawImage* icon = nullptr;
    Text* puzzleSettingLabel = nullptr;

    void UpdateData(const PuzzleChoice& choice);
    void OnClick() { choice_.Play(LoadSavedGame()); }

private:
    void OnCreated() override;
    virtual bool LoadSavedGame() const { return false; }

    PuzzleChoice choice_;
};

/// A card that goes on with a saved game.
class ContinuePlayingWidget : public PlayRadomWidget {
public:
    Text* progressLabel = nullptr;

    /// `progress` is in percent.
    void UpdateData(const PuzzleChoice& choice, int progress);

private:
    bool LoadSavedGame() const override { return true; }
};

/// A card for each saved game of a built-in puzzle; hidden when there is none.
class ContinuePlayingSection : public MenuWidget {
public:
    Template continueWidgetPrefab;
    Node* widgetsParent = nullptr;

    void UpdateWidget() override;
};

/// Cards drawn at random from what has no saved game; hidden when nothing is left.
class PickRandomSection : public MenuWidget {
public:
    Template playRandomPrefab;
    Node* widgetsParent = nullptr;

    void UpdateWidget() override;
};

void BuildHomeTab(Node& root);

}  // namespace mosaria
