/*
 * Shows the feed's state as list rows. Changes of data come together in
 * RefreshCategoryPictureList, which rebuilds the plan from the source, the collections and the
 * refresh indicator; the list then asks ProvideRow for rows by their number in that plan.
 * Scrolling drives the rest: it pins or releases the category bar, asks for the next page and
 * detects a pull. The pointers to the banner and the bar are null until InitRow has seen their
 * rows, so code outside it checks them first.
 */
#include "menu_pages/home/home_tree_scroll_view.h"

#include "ads_analytics/startup/app_domain.h"
#include "game_screen/tutorials/newbee_manager.h"
#include "menu_pages/home/category_bar.h"
#include "menu_pages/home/category_grid_popup.h"
#include "menu_pages/home/collection_card.h"
#include "menu_pages/home/library_page_view.h"
#include "menu_pages/home/picture_columns.h"
#include "menu_pages/home/picture_rows.h"
#include "platform/ui/button.h"
#include "platform/ui/group.h"
#include "services/media/category_picture_cache.h"
#include "services/media/collections_list_manager.h"
#include "ui_framework/fit/fit_utils.h"
#include "ui_framework/menu/menu_controller.h"

namespace mosaria {
namespace {

constexpr int kFramesBeforeFirstFill = 2;
constexpr float kFadeInSeconds = 0.25f;

// Positions are normalised: 1 at the top of the feed, 0 at its end.
constexpr float kNextPagePosition = 0.1f;
// Above 1 the feed is stretched past its top. A pull by position needs this and a step of more
// than kPullStep, 0.025, in the same scroll event.
constexpr float kPullPosition = 1.5f;
/// How far a pull must come between two frames.
constexpr float kPullStep = 20.0f / 800;
/// A long feed cannot be stretched to that position, so a pull by this share of the view counts as well.
constexpr float kPullShareOfView = 0.12f;
// How long the indicator stays when there is nothing to fetch.
constexpr float kIdlePullSeconds = 1.5f;

constexpr NewbeeStep kTutorialStep = NewbeeStep::Newbee_FirstOpenPictrue;
constexpr float kTutorialCheckSeconds = 1;
constexpr float kStillSpeed = 0.1f;

// Read anew at each call, whereas plan_ holds the length found when it was last rebuilt.
const std::vector<HomeCategoryItemViewData>& Collections() {
    return CollectionsListManager::Instance().GetCollectionData();
}

}  // namespace

// BuildHomeFeed registers its templates through this same function, so a name changed here changes
// on both sides.
std::string HomeTreeScrollView::TemplateName(FeedRowKind kind) {
    switch (kind) {
        case FeedRowKind::Spinner:
            return "PageLoading";
        case FeedRowKind::Banner:
            return "HomePage";
        case FeedRowKind::CategoryBar:
            return "HomeStickyHead";
        case FeedRowKind::ListLoading:
            return "ListLoading";
        case FeedRowKind::Pictures:
            return "HomeItemPrefab";
        case FeedRowKind::Collection:
            return "CollectionItemPrefab";
        case FeedRowKind::EndLogo:
            return "EndLogo";
    }
    // Reached only by a value without a case above. As there is no default, a compiler can warn
    // when a new kind is not handled.
    return {};
}

// Subscribes to the source before FitInData starts it, so that its first change already finds a
// listener.
void HomeTreeScrollView::OnStart() {
    FollowPictureColumns(*this, [this](int) { OnColumnsChanged(); });
    source_.OnChanged.Subscribe(*this, &HomeTreeScrollView::OnSourceChanged);
    source_.OnAnswered.Subscribe(*this, &HomeTreeScrollView::HideRefreshIndicator);

    curtain->SetAlpha(0);
    // The source has not started yet, so this count comes from a default plan and is replaced at
    // the first refresh.
    mLoopListView->Initialize(plan_.RowCount(), std::bind_front(&HomeTreeScrollView::ProvideRow, this));
    ScrollView& scroll = mLoopListView->Scroll();
    scroll.OnScrolled.Subscribe(*this, &HomeTreeScrollView::OnScrollContentPosChanged);
    scroll.OnDragBegan.Subscribe(*this, [this] { hasDragPulled_ = false; });
    // Lifts the source's block after a failed page. A player resting at the end thus causes a new
    // try once a drag, not at each scroll event.
    scroll.OnDragEnded.Subscribe(source_, &FeedSource::AllowNextPage);
    // Neither routine waits for the other, so the collections may arrive before or after the first
    // pictures.
    Spawn(*this, FetchCollectionsAndRefresh());
    Spawn(*this, FitInData());
}

void HomeTreeScrollView::OnShown() {
    if (!mLoopListView->IsInitialized()) return;
    // Ends a pull that is still marked as running, so that the plan built next has no spinner row.
    HideRefreshIndicator();
    RefrashLoopList();
    RefreshDataOnEnable(false);
}

void HomeTreeScrollView::OnHidden() {
    StopTutorialPointer();
}

/// Keeps the picture that is at the top of the view there when the rows change their length.
void HomeTreeScrollView::OnColumnsChanged() {
    // A copy, because RefrashLoopList replaces plan_ and RowLike needs the old plan to make sense
    // of the old row number.
    const FeedPlan before = plan_;
    const int topRow = mLoopListView->NearestRow();
    RefrashLoopList();
    // With the bar at row 1, a top row from 0 to 2 is left alone and one from 3 on is translated
    // into the new plan.
    if (topRow > before.CategoryBarIndex() + 1) mLoopListView->MoveToRow(plan_.RowLike(before, topRow));
}

Routine HomeTreeScrollView::FitInData() {
    co_await Frames(kFramesBeforeFirstFill);
    source_.Start();
    // Comes after Start, whose changes rebuild the rows, and before the fade, so that the jump is
    // not seen.
    if (AppDomain::IsFirstDay()) mLoopListView->MoveToRow(plan_.CategoryBarIndex());
    TweenAlpha(*curtain, 1, kFadeInSeconds);
}

Routine HomeTreeScrollView::FetchCollectionsAndRefresh() {
    const bool hasCollections = co_await CollectionsListManager::Instance().FetchCollectionsListAsync();
    // The number of collections is part of the plan, so the rows must be made again. After a
    // failed fetch they stay as they are.
    if (hasCollections) RefrashLoopList();
}

// Serves the page being shown, the try-again button and a pull alike. The banner and the bar are
// skipped until their rows exist; the source is asked in any case.
void HomeTreeScrollView::RefreshDataOnEnable(bool isPullRefrash) {
    if (homePageViewList_) homePageViewList_->RefreshDataIfNeeded();
    if (mCategoryList_) mCategoryList_->RefreshDataIfNeeded();
    source_.Refresh(isPullRefrash);
}

void HomeTreeScrollView::OnCatagoryItemClicked(int categoryId, std::string categoryName) {
    source_.SwitchTo(categoryId, std::move(categoryName));
}

// Choosing the category already shown does nothing, so the list keeps its place. If the bar has no
// row yet, only the source switches.
void HomeTreeScrollView::OnExpendPanelSelectCatagory(int categoryId, std::string categoryName) {
    if (categoryId == CurrentCategoryId()) return;
    if (mCategoryList_) {
        mCategoryList_->SetSelectItem(categoryId);
        mCategoryList_->MoveToSelectItemPos(categoryId);
    }
    OnCatagoryItemClicked(categoryId, std::move(categoryName));
}

void HomeTreeScrollView::OnExpandClicked() {
    auto data = std::make_shared<CategoryGridMenuOverlayOpenData>();
    data->selectedCategoryID = CurrentCategoryId();
    MenuController::ShowPopup<LibraryCategoryGridPopup>(std::move(data));
}

void HomeTreeScrollView::MoveToTop() {
    if (mLoopListView->IsInitialized()) mLoopListView->MoveToRow(0);
}

void HomeTreeScrollView::RefrashLoopList() {
    RefreshCategoryPictureList(PictureCount());
}

// Replaces the whole plan instead of patching it. A caller must therefore set its state, such as
// isShowingRefreshIndicator_, before calling.
void HomeTreeScrollView::RefreshCategoryPictureList(int dataCount) {
    plan_ = {.categoryId = CurrentCategoryId(),
             .pictures = dataCount,
             .picturesPerRow = FitUtils::PicCount(),
             .collections = static_cast<int>(Collections().size()),
             .isComplete = CategoryPictureCache::Instance().IsTotalData(CurrentCategoryId()),
             .isPageLoading = source_.IsPageLoading(),
             .showsRefreshIndicator = isShowingRefreshIndicator_};
    // However short a category is, the bar stays pinned when the player switches to it.
    mLoopListView->rowThatReachesStart = plan_.CategoryBarIndex();
    // The new plan must be in place by now, because the list may ask ProvideRow for rows by the
    // new numbering.
    mLoopListView->SetCount(plan_.RowCount());
    mLoopListView->Refresh();
}

// Under a pinned bar the list is first cut down to the rows up to the bar, which is 2 rows when
// the bar is at index 1. It is then filled and moved to the bar, so the new pictures begin right
// beneath it. Otherwise the position is left alone.
void HomeTreeScrollView::ApplyCategoryPictureList(int dataCount) {
    const bool returnsToBar = IsBarPinned();
    // Before the refresh, or the pictures at the old position would be loaded for nothing.
    if (returnsToBar) mLoopListView->SetCount(plan_.CategoryBarIndex() + 1);
    RefreshCategoryPictureList(dataCount);
    if (returnsToBar) mLoopListView->MoveToRow(plan_.CategoryBarIndex());
}

void HomeTreeScrollView::OnSourceChanged(FeedSource::Change change) {
    if (change == FeedSource::Change::NewList)
        ApplyCategoryPictureList(PictureCount());
    else
        RefreshCategoryPictureList(PictureCount());
}

ListRow* HomeTreeScrollView::ProvideRow(VirtualList& list, int index) {
    const FeedRow content = plan_.RowAt(index);
    ListRow& row = list.NewRow(TemplateName(content.kind));
    // exchange gives back the old flag, so InitRow runs at a row's first use only. On a reused row
    // it would subscribe again, and one tap would then act twice.
    if (!std::exchange(row.isInitialized, true)) InitRow(content.kind, row);
    FillRow(content, row.GetNode());
    return &row;
}

// Does what a row needs once, and keeps the banner and the bar for the other methods. If the list
// makes another row of such a kind, the pointers follow the newest.
void HomeTreeScrollView::InitRow(FeedRowKind kind, ListRow& row) {
    Node& node = row.GetNode();
    if (kind == FeedRowKind::Banner) {
        homePageViewList_ = node.Get<LibraryPageView>();
        homePageViewList_->Init();
    } else if (kind == FeedRowKind::CategoryBar) {
        mCategoryListLoopItem_ = &row;
        mCategoryList_ = node.Get<MainStickyHeadCategoryList>();
        mCategoryList_->OnCategoryClicked.Subscribe(*this, [this](const HomeCategoryItemViewData& category) {
            OnCatagoryItemClicked(category.GetCategotyID(), category.GetName());
        });
        mCategoryList_->expendButton->OnClicked.Subscribe(*this, &HomeTreeScrollView::OnExpandClicked);
        mCategoryList_->Init(*this);
    } else if (kind == FeedRowKind::ListLoading) {
        // Goes through the full refresh, so the banner and the bar get another chance along with
        // the pictures.
        node.Get<FeedWaitingRow>()->tryAgain->OnClicked.Subscribe(*this, [this] { RefreshDataOnEnable(false); });
    }
}

void HomeTreeScrollView::FillRow(FeedRow content, Node& row) const {
    if (content.kind == FeedRowKind::Pictures) {
        row.Get<LibraryPictureItemList>()->ShowRow(source_.Pictures(), content.number,
                                                   PictureItemList::Fade::UnlessInMemory);
    } else if (content.kind == FeedRowKind::Collection) {
        // The number counts within its kind: here it is the place in Collections(), not the row in
        // the list.
        row.Get<CollectionsPictureItemComponent>()->SetItemData(Collections()[content.number]);
    } else if (content.kind == FeedRowKind::ListLoading) {
        const auto& waiting = *row.Get<FeedWaitingRow>();
        // Loading is what remains when the source has neither failed nor been answered. An answer
        // alone is enough for the empty state, since this row stands for a list without pictures.
        waiting.failed->SetActive(source_.HasFailed());
        waiting.empty->SetActive(source_.IsFetched());
        waiting.loading->SetActive(!source_.HasFailed() && !source_.IsFetched());
    }
}

void HomeTreeScrollView::OnScrollContentPosChanged(float position) {
    UpdateStickeyHeadPos();
    StopTutorialPointer();
    // A position of 0.08 lies in the last tenth and asks for more; so does a stretch past the end,
    // below 0.
    if (position <= kNextPagePosition) source_.LoadNextPage();
    CheckPullToRefresh(position);
    // Stored last, because IsPulled compares the new position with that of the previous event.
    lastScrollPos_ = position;
}

// No flag records the pin: the bar counts as pinned while its content is outside its own row.
// Before that row exists the answer is false.
bool HomeTreeScrollView::IsBarPinned() const {
    return mCategoryList_ && !mCategoryList_->IsContentInList();
}

void HomeTreeScrollView::UpdateStickeyHeadPos() {
    if (!mCategoryList_) return;
    // y is 0 when the row's corner is exactly at the top of the view and positive once it has gone
    // above it.
    const bool hasReachedTop = mLoopListView->CornerInViewport(*mCategoryListLoopItem_).y >= 0;
    // The content is moved only when the state changes, so most scrolling ends here.
    if (hasReachedTop == IsBarPinned()) return;
    if (hasReachedTop)
        mCategoryList_->MoveContentToPos(*mStickeyHeadItemTopPosition);
    else
        mCategoryList_->MoveContentBack();
}

bool HomeTreeScrollView::IsPulled(float position) const {
    const ScrollView& scroll = mLoopListView->Scroll();
    // Going from 1.46 to 1.52 is a pull, as the step of 0.06 exceeds 0.025; from 1.51 to 1.52 is
    // not. By the second test, a view 1500 long needs a stretch of 180 with the finger still down.
    return (position >= kPullPosition && position - lastScrollPos_ > kPullStep) ||
           (scroll.IsDragging() && -scroll.Scrolled() >= kPullShareOfView * scroll.ViewLength());
}

void HomeTreeScrollView::CheckPullToRefresh(float position) {
    if (hasDragPulled_ || !IsPulled(position)) return;
    // Returns before hasDragPulled_ is set, so a drag that was turned down because the source was
    // busy can still refresh later.
    if (CurrentCategoryId() <= 0 || isShowingRefreshIndicator_ || source_.IsBusy()) return;
    hasDragPulled_ = true;
    pull_ = Spawn(*this, PullToRefresh());
}

Routine HomeTreeScrollView::PullToRefresh() {
    isShowingRefreshIndicator_ = true;
    // The flag must be set first, since the plan reads it to make room for the indicator.
    RefrashLoopList();
    // The answer hides the indicator.
    if (!source_.IsFetched()) co_return RefreshDataOnEnable(true);
    // This category was already answered in this run, so no answer will come to hide the
    // indicator. It is shown for a moment and taken down here.
    co_await Seconds(kIdlePullSeconds);
    HideRefreshIndicator();
}

void HomeTreeScrollView::HideRefreshIndicator() {
    // Otherwise the wait of an earlier pull could hide the indicator of a later one.
    pull_.Stop();
    // Answers also come without a pull. Then the flag is already false and the list is not
    // touched.
    if (!std::exchange(isShowingRefreshIndicator_, false)) return;
    const int topIndex = mLoopListView->NearestRow();
    // Row 0 needs no correction: the feed then simply starts at its top again.
    const ListRow* top = topIndex > 0 ? mLoopListView->ShownRow(topIndex) : nullptr;
    // Measured before the rows change. If row 5 stands 30 above the top of the view, y is 30 and
    // the offset -30, and the list moves to row 4 at -30.
    const float offset = top ? -mLoopListView->CornerInViewport(*top).y : 0;
    RefrashLoopList();
    // Every row has moved up by one, which a player who has scrolled on must not see.
    if (top) mLoopListView->MoveToRow(topIndex - 1, offset);
}

void HomeTreeScrollView::OnFrame(float seconds) {
    checkTimer_ += seconds;
    if (checkTimer_ < kTutorialCheckSeconds) return;
    // Starting again from 0 keeps the checks at least a second apart, even after a long frame.
    checkTimer_ = 0;
    if (std::abs(mLoopListView->Scroll().Velocity()) <= kStillSpeed) OfferTutorialPointer();
}

void HomeTreeScrollView::OfferTutorialPointer() {
    NewbeeManager* tutorial = NewbeeManager::Instance();
    if (!tutorial || !tutorial->CheckNeedNewbeeStep(kTutorialStep) || mLoopListView->ShownRows().empty()) return;
    // stepTrans is null when rows are shown but none has its first picture wholly in view.
    tutorial->StartNewbeeStep({.step = kTutorialStep, .stepTrans = GetFirstVisibleItem()});
}

void HomeTreeScrollView::StopTutorialPointer() {
    if (NewbeeManager* tutorial = NewbeeManager::Instance()) tutorial->StopNewbeeStep(kTutorialStep);
}

Node* HomeTreeScrollView::GetFirstVisibleItem() const {
    Rect view = mLoopListView->GetNode().WorldRect();
    // The pinned bar covers the top of the list, so the view is cut at the middle of the bar. With
    // its bottom at 0 and that middle at 1400, the height becomes 1400, and a picture may reach
    // under the bar's lower half.
    if (IsBarPinned()) view.height = mStickeyHeadItemTopPosition->WorldRect().Center().y - view.Bottom();
    for (const ListRow* row : mLoopListView->ShownRows()) {
        Node* cell = row->GetNode().FindChild("Item1");
        // Only the first cell of a row is tried, and rows without one are passed over. Both
        // corners must be inside, so a picture cut off at an edge does not count.
        if (cell && view.Contains(cell->WorldRect().Min()) && view.Contains(cell->WorldRect().Max())) return cell;
    }
    return nullptr;
}

}  // namespace mosaria
