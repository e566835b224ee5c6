#pragma once

#include <vector>

#include "menu_pages/home/banner_pages.h"
#include "platform/ui/virtual_list.h"

namespace mosaria {

/// The page on which a drag comes to rest. `velocity` and `pageLeft`, the nearest page's edge in the view, are
/// positive to the right.
int PageAfterDrag(int nearestPage, float velocity, float pageLeft);

/// The banner carousel: today's picture and then the collections on offer, round and round, with a dot for each.
/// It shows the last run's answer until the server has given this run's.
class LibraryPageView : public Component {
public:
    static constexpr char kDailyTemplate[] = "DailyPrefab";
    static constexpr char kCollectionTemplate[] = "ItemPrefab";

    VirtualList* mLoopListView = nullptr;
    Node* mDotsRoot = nullptr;
    /// Gives a dot the children "DotNormal" and "DotSelect".
    Template mDotTemplate;
    float dotWidth = 0;
    float markedDotWidth = 0;

    /// Does its work once.
    void Init();
    /// Asks the server, unless it has answered in this run or is being asked.
    void RefreshDataIfNeeded();

    /// In place of those there are.
    void CreateDots(int count);
    /// Both at the end of the row.
    void AppendDots(int count);
    void RemoveDots(int count);
    /// Gives every page of the list a dot, those that repeat included.
    void ResetDots();

private:
    void OnShown() override;

    void LoadBannerDataFromDisk();
    Routine GetHomeBannerData(std::string date);
    void ProcessBannerData(const HomeBannerData& data);

    int CycleLength() const { return static_cast<int>(cycle_.size()); }
    ListRow* ProvidePage(VirtualList& list, int page);
    void RestartAutoScroll();
    Routine AutoScroll();
    bool IsInView() const;
    void OnSnapNearestChanged(int page);
    void OnEndDrag();
    void UpdateAllDots();

    /// The distinct pages; the first is the daily one.
    std::vector<BannerItemPtr> cycle_;
    RoutineHandle fetch_;
    RoutineHandle autoScroll_;
    int bannerRetryCount_ = 0;
    bool isRefreshDaliyData_ = false;
};

/// The carousel as a row of a vertical list.
void BuildLibraryPageView(Node& root);

}  // namespace mosaria
