#pragma once

#include <string>

#include "ui_framework/menu/tab_overlay.h"

namespace mosaria {

class Button;
class HomeTreeScrollView;
class LastProgress;

/// The home tab, and the first screen of the game. Each time it is shown it queues the popups that are due.
class LibraryPanel : public TabOverlay {
public:
    HomeTreeScrollView* libraryTreeScrollView = nullptr;
    LastProgress* lastProgress = nullptr;
    Button* dailyTaskBtn = nullptr;

    /// Null when there is no main menu.
    static LibraryPanel* Find();

    void ShowCategory(int categoryId, std::string categoryName);
    /// The same, and the category bar follows.
    void ShowCategoryByExpendPanel(int categoryId, std::string categoryName);

    static bool CanShowDailyRewardToday();
    static void ShowDailyReward();
    static void MarkDailyRewardShown();

private:
    void OnCreated() override;
    void OnStart() override;
    void OnShown() override;
    void OnHidden() override;

    Routine OfferLastProgress();
    void ReturnToTopAfterFirstPuzzle();
    static void RunPopupChain();
    static void OnDailyTaskClick();

    bool hasStarted_ = false;
};

void BuildLibraryPanel(Node& root);

}  // namespace mosaria
