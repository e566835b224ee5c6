/*
 * Shows the cached days at once and replaces them when the server has answered. ProcessDailyData
 * builds the calendar and counts its rows, ShowRows passes the count to the list, and the list
 * gets its rows from ProvideRow. A group of mTreeItemCountMgr_ has the same index as its month in
 * calendar_.months, so the two must change together. Today's row comes first, which puts the
 * counter's rows one further down in the list. The floating head is placed anew after a scroll or
 * a refresh.
 */
#include "menu_pages/daily/daily_tree_scroll_view.h"

#include "menu_pages/daily/floating_head.h"
#include "menu_pages/daily/month_head.h"
#include "menu_pages/home/banner_pages.h"
#include "menu_pages/home/picture_columns.h"
#include "menu_pages/home/picture_rows.h"
#include "platform/ui/button.h"
#include "platform/ui/virtual_list.h"
#include "ui_framework/fit/fit_utils.h"

namespace mosaria {
namespace {

/// Today's row comes before the rows of the months.
constexpr int kFirstMonthRow = 1;

}  // namespace

void DailyTreeScrollView::OnCreated() {
    tryAgainBtn->OnClicked.Subscribe(*this, &DailyTreeScrollView::ReTryGetList);
    mStickeyHeadItem->OnClicked.Subscribe(*this, &DailyTreeScrollView::OnExpandClicked);
}

void DailyTreeScrollView::OnStart() {
    mLoopListView->Scroll().OnScrolled.Subscribe(*this, [this](float) { UpdateStickeyHeadPos(); });
    FollowPictureColumns(*this, std::bind_front(&DailyTreeScrollView::OnColumnsChanged, this));
    // Comes before the fetch, so that the fetch finds an initialized list and shows no spinner
    // over the cached days.
    if (const auto cached = LoadDailyCache()) ProcessDailyData(*cached);
    Spawn(*this, GetDailyDataWithCache());
}

void DailyTreeScrollView::ReTryGetList() {
    Spawn(*this, GetDailyDataWithCache());
}

Routine DailyTreeScrollView::GetDailyDataWithCache() {
    empty->SetActive(false);
    loading->SetActive(!mLoopListView->IsInitialized());
    auto request = FetchDailyList();
    const std::optional<DailyEntries> entries = co_await request;
    if (entries) ProcessDailyData(*entries);
    loading->SetActive(false);
    // Asked again, since a good answer has initialized the list by now. If the fetch failed,
    // cached days stay in view without the failure message.
    empty->SetActive(!mLoopListView->IsInitialized());
}

void DailyTreeScrollView::ProcessDailyData(const DailyEntries& entries) {
    isRefreshDaliyData_ = true;
    calendar_ = BuildDailyCalendar(entries, Today());
    mTreeItemCountMgr_.Clear();
    // New data unfolds all months, even those that the player had folded.
    for (const DailyMonth& month : calendar_.months)
        mTreeItemCountMgr_.AddGroup(PictureRowCount(month.pictures.size()), true);
    ShowRows();
}

/// The months stay folded as they were, and the picture at the top of the view stays there.
void DailyTreeScrollView::OnColumnsChanged(int formerColumns) {
    if (!mLoopListView->IsInitialized()) return;
    // The old counter is kept aside, because the row at the top and the folded months can only be
    // read from the former row counts.
    const TreeCounter former = std::exchange(mTreeItemCountMgr_, {});
    const auto top = former.Locate(mLoopListView->NearestRow() - kFirstMonthRow);
    for (int group = 0; group < former.GroupCount(); ++group)
        mTreeItemCountMgr_.AddGroup(PictureRowCount(calendar_.months[group].pictures.size()), former.IsExpanded(group));
    ShowRows();
    // Today's row belongs to no month, so there is no place to go back to.
    if (!top) return;
    // The 1 steps over the month's head. Row 4 of 2 columns starts with picture 8, which is in row
    // 2 of 3 columns, so the result is 3.
    const int belowHead = top->child ? 1 + *top->child * formerColumns / FitUtils::PicCount() : 0;
    mLoopListView->MoveToRow(kFirstMonthRow + mTreeItemCountMgr_.HeadRow(top->group) + belowHead);
}

void DailyTreeScrollView::OnExpandClicked(int groupIndex) {
    // Asked first, because ShowRows hides the floating head, which then forgets its month.
    const bool isFloating = mStickeyHeadItem->GroupIndex() == groupIndex;
    mTreeItemCountMgr_.ToggleExpanded(groupIndex);
    // The head stays under the finger, though the rows that it floated over have gone.
    if (isFloating) mLoopListView->MoveToRow(kFirstMonthRow + mTreeItemCountMgr_.HeadRow(groupIndex));
    ShowRows();
}

void DailyTreeScrollView::ShowRows() {
    // Heads count as rows: a month unfolded to 3 rows of pictures and a folded one make 1 + 4 + 1
    // = 6 with today's row.
    const int count = kFirstMonthRow + mTreeItemCountMgr_.RowCount();
    if (!mLoopListView->IsInitialized())
        return mLoopListView->Initialize(count, std::bind_front(&DailyTreeScrollView::ProvideRow, this));
    // Needed on later calls only, since the first one hands the count to Initialize.
    mLoopListView->SetCount(count);
    RefreshShownRows();
}

void DailyTreeScrollView::RefreshShownRows() {
    mLoopListView->Refresh();
    // Hidden, the floating head forgets its month and is filled anew.
    mStickeyHeadItem->GetNode().SetActive(false);
    UpdateStickeyHeadPos();
}

ListRow* DailyTreeScrollView::ProvideRow(VirtualList&, int index) {
    if (index < kFirstMonthRow) return &TodayRow();
    // List row 1 is the counter's row 0, the first month's head; if that month is unfolded, list
    // row 2 holds its first pictures.
    const auto place = mTreeItemCountMgr_.Locate(index - kFirstMonthRow);
    if (!place) return nullptr;
    return place->child ? &PicturesRow(place->group, *place->child) : &MonthRow(place->group);
}

ListRow& DailyTreeScrollView::TodayRow() {
    ListRow& row = mLoopListView->NewRow(kTodayRow);
    auto& view = *row.GetNode().FindBelow<LibraryPageDailyItemView>();
    // The flag is cleared as it is read, so new data is reported to the view once and not again
    // when the row is provided after a scroll.
    view.SetItemData(calendar_.today, /*isFromBanner=*/false, std::exchange(isRefreshDaliyData_, false));
    return row;
}

ListRow& DailyTreeScrollView::MonthRow(int group) {
    ListRow& row = mLoopListView->NewRow(kMonthRow);
    auto& head = *row.GetNode().Get<MonthHead>();
    // Rows are used again, so the handler is added only the first time. A second one would fold
    // the month and unfold it again with one click.
    if (!std::exchange(row.isInitialized, true)) head.OnClicked.Subscribe(*this, &DailyTreeScrollView::OnExpandClicked);
    head.SetItemData(group, calendar_.months[group], mTreeItemCountMgr_.IsExpanded(group));
    return row;
}

ListRow& DailyTreeScrollView::PicturesRow(int group, int child) {
    ListRow& row = mLoopListView->NewRow(kPicturesRow);
    auto& cells = *row.GetNode().Get<DailyPictureItemList>();
    cells.ShowRow(calendar_.months[group].pictures, child, PictureItemList::Fade::Always);
    return row;
}

// Passes the places of the rows in view to PlaceFloatingHead, which answers with the month whose
// head should float and how far to shift it.
void DailyTreeScrollView::UpdateStickeyHeadPos() {
    std::vector<GroupedRow> rows;
    for (const ListRow* row : mLoopListView->ShownRows()) {
        const auto place = mTreeItemCountMgr_.Locate(row->Index() - kFirstMonthRow);
        // Today's row gets kNoGroup, as it has no month.
        rows.push_back({.group = place ? place->group : GroupedRow::kNoGroup,
                        .top = mLoopListView->CornerInViewport(*row).y,
                        .height = row->GetNode().Size().y,
                        .gap = row->Gap()});
    }

    Node& head = mStickeyHeadItem->GetNode();
    const auto place = PlaceFloatingHead(rows, head.Size().y);
    // A folded month or one without pictures has no rows for a head to float over. The test of
    // `place` comes first, since the others read from it.
    head.SetActive(place && mTreeItemCountMgr_.IsExpanded(place->group) &&
                   mTreeItemCountMgr_.ChildCount(place->group) > 0);
    if (!head.IsActive()) return;
    // Filled only when the month changes, because this runs with every scroll.
    if (mStickeyHeadItem->GroupIndex() != place->group)
        mStickeyHeadItem->SetItemData(place->group, calendar_.months[place->group], true);
    head.SetAnchoredPosition({0, place->lift});
}

}  // namespace mosaria
