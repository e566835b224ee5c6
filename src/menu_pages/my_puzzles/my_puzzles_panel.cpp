/*
 * Connects the tab's buttons to the screens they lead to and starts its list when the tab is
 * opened. The click handlers are static and keep no state, while the lists and their refreshing
 * belong to the scroll view. The buttons and the view must be set before the panel is created,
 * since they are used unchecked.
 */
#include "menu_pages/my_puzzles/my_puzzles_panel.h"

#include "ads_analytics/analytics/app_analytic_handler.h"
#include "menu_pages/home/main_menu_bar.h"
#include "menu_pages/journey/journey_award_panel.h"
#include "menu_pages/my_puzzles/my_puzzles_scroll_view.h"
#include "menu_pages/popups/settings_panel.h"
#include "platform/ui/button.h"
#include "ui_framework/menu/navigation.h"

namespace mosaria {

void MyPuzzlesPanel::OnCreated() {
    TabOverlay::OnCreated();
    settingsBtn->OnClicked.Subscribe(*this, OnClickedSettingsButton);
    awardBtn->OnClicked.Subscribe(*this, OnAwardPanelBtnClick);
    for (Button* button : startPuzzleBtns) button->OnClicked.Subscribe(*this, OnClickStartPuzzle);
    getCollectionsBtn->OnClicked.Subscribe(*this, OnClickGetCollections);
}

void MyPuzzlesPanel::OnStart() {
    TabOverlay::OnStart();
    AppAnalyticHandler::LogEvent(AppAnalyticEventName::my_puzzles_page_show);
}

void MyPuzzlesPanel::Open(OpenDataPtr openData) {
    TabOverlay::Open(std::move(openData));
    // Has an effect on the first opening only, since InitView returns early once the list is
    // initialized.
    scrollView->InitView();
}

void MyPuzzlesPanel::OnClickedSettingsButton() {
    OpenSubView<SettingsPanel>();
}

void MyPuzzlesPanel::OnAwardPanelBtnClick() {
    JourneyAwardPanel::Show("my");
}

void MyPuzzlesPanel::OnClickStartPuzzle() {
    if (MainMenuBar* bar = MainMenuBar::Find()) bar->SetTabIndexValue(MainMenuBar::kHomeTab);
}

}  // namespace mosaria
