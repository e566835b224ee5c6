/*
 * Runs the home tab: each showing may queue popups, and category choices are passed on to the
 * picture feed. The start sets hasStarted_ and then repeats the showing that was skipped before
 * it. The return to the top and the day's reward are remembered in preferences, so neither depends
 * on how often the tab is shown.
 */
#include "menu_pages/home/library_panel.h"

#include "ads_analytics/analytics/app_analytic_handler.h"
#include "ads_analytics/startup/app_domain.h"
#include "game_screen/game_util.h"
#include "game_screen/rewards/get_reward_popup.h"
#include "menu_pages/daily_tasks/daily_task_popup.h"
#include "menu_pages/home/home_tree_scroll_view.h"
#include "menu_pages/home/last_progress.h"
#include "menu_pages/journey/journey_popup.h"
#include "platform/io/preferences.h"
#include "platform/ui/button.h"
#include "services/progress/journey_data_manager.h"
#include "services/settings/shared_preferences.h"
#include "ui_framework/menu/navigation.h"
#include "ui_framework/messaging/event_queue_manager.h"
#include "ui_framework/utilities/time_format_utils.h"

namespace mosaria {
namespace {

constexpr std::string_view kFirstReturnKey = "FirstBackToMainPanel";
constexpr std::string_view kDailyRewardDateKey = "DailyRewardShownDate";
constexpr int kDailyReward = 5;
constexpr float kLastProgressDelay = 1;

void AnnounceJourney() {
    MenuController::ShowPopup<JourneyPopup>(std::make_shared<MenuOverlayOpenData>());
}

/// The reward may be queued more than once before its turn comes, and is paid only the first time.
void OfferDailyReward() {
    // An event that opens no popup must still hand the turn on, or those queued behind it would
    // wait.
    if (!LibraryPanel::CanShowDailyRewardToday()) return EventQueueManager::ProcessNextEventLater();
    LibraryPanel::ShowDailyReward();
    // The day is used up as soon as the popup is asked for, not when it closes, so a second event
    // in the queue finds it taken.
    LibraryPanel::MarkDailyRewardShown();
}

}  // namespace

LibraryPanel* LibraryPanel::Find() {
    return FindOn<LibraryPanel>(MainMenuCanvas());
}

void LibraryPanel::OnCreated() {
    TabOverlay::OnCreated();
    if (AppDomain::IsServiceSuiteInitialized()) AppAnalyticHandler::LogEvent(AppAnalyticEventName::home_screen_show);
    dailyTaskBtn->OnClicked.Subscribe(*this, OnDailyTaskClick);
}

void LibraryPanel::OnStart() {
    TabOverlay::OnStart();
    // Must be set before OnShown is called below, which returns at once without it.
    hasStarted_ = true;
    StartRoutine(OfferLastProgress());
    OnShown();
}

void LibraryPanel::OnShown() {
    // The first showing waits for the start, when the popup canvas is there too.
    if (!hasStarted_) return;
    ReturnToTopAfterFirstPuzzle();
    RunPopupChain();
}

void LibraryPanel::OnHidden() {
    lastProgress->Hide();
}

Routine LibraryPanel::OfferLastProgress() {
    co_await Seconds(kLastProgressDelay);
    lastProgress->TryShow();
}

void LibraryPanel::ReturnToTopAfterFirstPuzzle() {
    // Needs exactly one finished puzzle at the time of a showing. With 0 the key stays unset and
    // the next showing checks again; with 2 or more nothing scrolls.
    if (Prefs().GetInt(kFirstReturnKey) != 0 || CompletedPuzzleCount() != 1) return;
    Prefs().SetInt(kFirstReturnKey, 1);
    libraryTreeScrollView->MoveToTop();
}

void LibraryPanel::RunPopupChain() {
    EventQueueManager& queue = EventQueueManager::Instence();
    // The journey is queued ahead of the reward, so it gets its turn first.
    if (JourneyDataManager::Instance().IsJourneyPopupShow()) queue.EnqueueEvent(AnnounceJourney);
    if (CanShowDailyRewardToday() && !GameUtil::IsWithinTwoDay()) queue.EnqueueEvent(OfferDailyReward);
    // Called even when nothing was added here, so that events already waiting can go on.
    queue.ProcessNextEvent();
}

bool LibraryPanel::CanShowDailyRewardToday() {
    // Only equality counts: a stamp of any other day, earlier or later, allows the reward.
    return Prefs().GetString(kDailyRewardDateKey) != DayStamp(Today());
}

void LibraryPanel::ShowDailyReward() {
    MenuController::ShowPopup<GetRewardPopup>(
        std::make_shared<GetRewardOverlayOpenData>(kDailyReward, GetRewardOverlayOpenData::RewardType::Daily));
}

void LibraryPanel::MarkDailyRewardShown() {
    Prefs().SetString(kDailyRewardDateKey, DayStamp(Today()));
    // Written out at once, so that a run which ends abruptly does not offer the reward again.
    Prefs().Save();
}

void LibraryPanel::OnDailyTaskClick() {
    MenuController::ShowPopup<DailyTaskPopup>(std::make_shared<MenuOverlayOpenData>());
}

void LibraryPanel::ShowCategory(int categoryId, std::string categoryName) {
    libraryTreeScrollView->OnCatagoryItemClicked(categoryId, std::move(categoryName));
}

void LibraryPanel::ShowCategoryByExpendPanel(int categoryId, std::string categoryName) {
    libraryTreeScrollView->OnExpendPanelSelectCatagory(categoryId, std::move(categoryName));
}

}  // namespace mosaria
