#pragma once

#include <string>

#include "menu_pages/home/feed_plan.h"
#include "menu_pages/home/feed_source.h"
#include "platform/ui/virtual_list.h"

namespace mosaria {

class Button;
class Group;
class LibraryPageView;
class MainStickyHeadCategoryList;

/// The feed's only row while its category has no pictures. One of the three is shown.
struct FeedWaitingRow : Component {
    Node* loading = nullptr;
    Node* failed = nullptr;
    Node* empty = nullptr;
    Button* tryAgain = nullptr;
};

/// The scrolling body of the home tab. It shows a FeedSource as the rows of a FeedPlan, keeps the category bar at the
/// top once it gets there, and points a new player at a picture.
class HomeTreeScrollView : public Component {
public:
    /// The name under which the list needs a template for that kind of row.
    static std::string TemplateName(FeedRowKind kind);

    VirtualList* mLoopListView = nullptr;
    /// Holds the category bar's content while it is pinned.
    Node* mStickeyHeadItemTopPosition = nullptr;
    /// Faded in once the feed has its opening position.
    Group* curtain = nullptr;

    int CurrentCategoryId() const { return source_.CategoryId(); }
    void OnCatagoryItemClicked(int categoryId, std::string categoryName);
    /// The same, and the bar follows.
    void OnExpendPanelSelectCatagory(int categoryId, std::string categoryName);
    void OnExpandClicked();
    void MoveToTop();

    /// Makes the rows for that many pictures. Under a pinned bar the list is shown from its start.
    void ApplyCategoryPictureList(int dataCount);
    /// The same, with the player's place kept.
    void RefreshCategoryPictureList(int dataCount);
    void HideRefreshIndicator();

private:
    void OnStart() override;
    void OnShown() override;
    void OnFrame(float seconds) override;
    void OnHidden() override;
    void OnColumnsChanged();

    Routine FitInData();
    Routine FetchCollectionsAndRefresh();
    void RefreshDataOnEnable(bool isPullRefrash);

    int PictureCount() const { return static_cast<int>(source_.Pictures().size()); }
    void RefrashLoopList();
    void OnSourceChanged(FeedSource::Change change);
    ListRow* ProvideRow(VirtualList& list, int index);
    void InitRow(FeedRowKind kind, ListRow& row);
    void FillRow(FeedRow content, Node& row) const;

    void OnScrollContentPosChanged(float position);
    bool IsBarPinned() const;
    void UpdateStickeyHeadPos();

    bool IsPulled(float position) const;
    void CheckPullToRefresh(float position);
    Routine PullToRefresh();

    void OfferTutorialPointer();
    void StopTutorialPointer();
    Node* GetFirstVisibleItem() const;

    FeedSource source_;
    FeedPlan plan_;
    LibraryPageView* homePageViewList_ = nullptr;
    MainStickyHeadCategoryList* mCategoryList_ = nullptr;
    ListRow* mCategoryListLoopItem_ = nullptr;
    RoutineHandle pull_;
    bool isShowingRefreshIndicator_ = false;
    /// One drag refreshes once, however long it is held.
    bool hasDragPulled_ = false;
    float lastScrollPos_ = 0;
    float checkTimer_ = 0;
};

/// Fills the node that it is given.
void BuildHomeFeed(Node& root);

}  // namespace mosaria
