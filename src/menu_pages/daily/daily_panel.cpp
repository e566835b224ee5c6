/*
 * Logs the start of the daily tab, and refreshes its rows in view whenever the tab is shown.
 */
#include "menu_pages/daily/daily_panel.h"

#include "ads_analytics/analytics/app_analytic_handler.h"
#include "menu_pages/daily/daily_tree_scroll_view.h"

namespace mosaria {

void DailyPanel::OnStart() {
    TabOverlay::OnStart();
    AppAnalyticHandler::LogEvent(AppAnalyticEventName::daily_page_show);
}

void DailyPanel::OnShown() {
    dailyTreeScrollView->RefreshShownRows();
}

}  // namespace mosaria
