#include "menu_pages/daily/daily_tree_scroll_view.h"
#include "menu_pages/daily/month_head.h"
#include "menu_pages/home/banner_pages.h"
#include "menu_pages/home/picture_rows.h"
#include "ui_framework/style/kit.h"

namespace mosaria {
namespace {

/// Today's picture is higher here than in the carousel.
constexpr float kTodayExtraHeight = 200;
constexpr float kTodayGap = 24;

void BuildTodayRow(Node& row) {
    FitBannerHeight(row, kTodayExtraHeight);
    AddNode(row, "Today", Filling(), BuildDailyBanner);
}

}  // namespace

void BuildDailyList(Node& root) {
    auto& view = root.Add<DailyTreeScrollView>();
    VirtualList& list = AddVirtualList(root, "List", Axis::Vertical, Filling());
    list.AddTemplate(std::string(DailyTreeScrollView::kTodayRow), BuildTodayRow, kTodayGap);
    list.AddTemplate(std::string(DailyTreeScrollView::kMonthRow), BuildMonthHead);
    list.AddTemplate(std::string(DailyTreeScrollView::kPicturesRow), BuildDailyPictureRow, metrics::kGap);
    view.mLoopListView = &list;
    // Inside the scroll view, so that a drag which starts on the head moves the list.
    view.mStickeyHeadItem =
        AddNode(list.GetNode(), "FloatingHead", AlongTop(0), BuildMonthHead).SetActive(false).Get<MonthHead>();

    view.loading = &AddSpinner(root, "Loading", Sized(Vec2(metrics::kTouchSize))).SetActive(false);
    const EmptyState failed = AddTryAgainState(root, "Failed");
    view.empty = &failed.root.SetActive(false);
    view.tryAgainBtn = failed.action;
}

}  // namespace mosaria
