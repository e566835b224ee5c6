#pragma once

#include <vector>

#include "ui_framework/menu/tab_overlay.h"

namespace mosaria {

class Button;
class MyPuzzlesScrollView;

/// The tab with what the player owns, and the way to the settings and the postcards.
class MyPuzzlesPanel : public TabOverlay {
public:
    MyPuzzlesScrollView* scrollView = nullptr;
    Button* settingsBtn = nullptr;
    Button* awardBtn = nullptr;
    /// Those of the empty lists.
    std::vector<Button*> startPuzzleBtns;
    Button* getCollectionsBtn = nullptr;

    void Open(OpenDataPtr openData) override;

    static void OnClickedSettingsButton();
    static void OnAwardPanelBtnClick();
    /// Both open the library, where pictures and collections are found.
    static void OnClickStartPuzzle();
    static void OnClickGetCollections() { OnClickStartPuzzle(); }

private:
    void OnCreated() override;
    void OnStart() override;
};

void BuildMyPuzzlesPanel(Node& root);

}  // namespace mosaria
