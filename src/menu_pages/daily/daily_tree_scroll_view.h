#pragma once

#include <string_view>

#include "menu_pages/daily/daily_calendar.h"
#include "menu_pages/daily/daily_source.h"
#include "platform/scene/node.h"
#include "platform/ui/tree_counter.h"

namespace mosaria {

class Button;
class ListRow;
class MonthHead;
class VirtualList;

/// Today's picture above the past ones, by months that fold away. It shows the last answer while it fetches a new one.
class DailyTreeScrollView : public Component {
public:
    static constexpr std::string_view kTodayRow = "DaliyHead";
    static constexpr std::string_view kMonthRow = "StickyHead";
    static constexpr std::string_view kPicturesRow = "DailyItemPrefab";

    VirtualList* mLoopListView = nullptr;
    /// Lies along the top of the list, at an anchored position of zero.
    MonthHead* mStickeyHeadItem = nullptr;
    /// These two are shown only while there is nothing else to show.
    Node* loading = nullptr;
    Node* empty = nullptr;
    Button* tryAgainBtn = nullptr;

    void ReTryGetList();
    /// Folds or unfolds a month.
    void OnExpandClicked(int groupIndex);
    /// Brings the rows in view up to date with what has been played.
    void RefreshShownRows();

private:
    void OnCreated() override;
    void OnStart() override;

    Routine GetDailyDataWithCache();
    void ProcessDailyData(const DailyEntries& entries);
    void OnColumnsChanged(int formerColumns);
    void ShowRows();

    ListRow* ProvideRow(VirtualList& list, int index);
    ListRow& TodayRow();
    ListRow& MonthRow(int group);
    ListRow& PicturesRow(int group, int child);
    void UpdateStickeyHeadPos();

    DailyCalendar calendar_;
    TreeCounter mTreeItemCountMgr_;
    bool isRefreshDaliyData_ = false;
};

void BuildDailyList(Node& root);

}  // namespace mosaria
