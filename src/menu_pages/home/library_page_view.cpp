/*
 * Runs the banner as a carousel that seems endless. A cycle of one daily page and a page for each
 * collection is repeated many times in a virtual list, and a page number modulo the cycle's length
 * gives the item. Init shows the stored banners and asks the server; both kinds of data go through
 * ProcessBannerData, which rebuilds the cycle, dots and pages. The answer is kept for the run, so
 * a view made later does not ask again.
 */
#include "menu_pages/home/library_page_view.h"

#include <cmath>

#include "ads_analytics/analytics/app_analytic_handler.h"
#include "platform/core/clock.h"
#include "platform/core/log.h"
#include "platform/core/run_state.h"
#include "services/content/net_data_manager.h"
#include "services/media/answer_cache.h"

namespace mosaria {
namespace {

constexpr int kCycles = 100;
constexpr float kAutoScrollSeconds = 5;
constexpr int kMaxBannerRetry = 3;
constexpr float kRetryDelaySeconds = 2;
constexpr float kFlickSpeed = 50;

/// The server's answer, once this run has one. An answer without data counts too: the server has had its say.
struct FetchedBanners {
    std::optional<HomeBannerDataResponse> answer;
};

constexpr AnswerCache<HomeBannerDataResponse> kCache{
    .fileName = "banner_cache.json", .user = "LibraryPageView", .subject = "Banner"};

// The daily page is there even when the data is empty. The cycle thus has at least one entry,
// which the divisions by its length need.
std::vector<BannerItemPtr> CycleOf(const HomeBannerData& data) {
    std::vector cycle{
        MakePictureItem<HomeBannerCategoryItemViewData>(data.DailyBanner.value_or(HomeDailyBannerItem{}))};
    if (!data.CategoryList) return cycle;
    for (const auto& collection : *data.CategoryList)
        cycle.push_back(MakePictureItem<HomeBannerCategoryItemViewData>(collection));
    return cycle;
}

}  // namespace

// Carries a flick one page on at most. With page 5 nearest and a velocity of 80, a left edge at 30
// means that the page is leaving, so 4 is chosen; at -30 it is still coming in and stays the
// target. At a velocity of 20 the nearest page wins.
int PageAfterDrag(int nearestPage, float velocity, float pageLeft) {
    if (std::abs(velocity) < kFlickSpeed) return nearestPage;
    if (velocity > 0) return pageLeft >= 0 ? nearestPage - 1 : nearestPage;
    return pageLeft <= 0 ? nearestPage + 1 : nearestPage;
}

void LibraryPageView::Init() {
    if (mLoopListView->IsInitialized()) return;
    // One daily page without data matches the count of 1 below, and AutoScroll does not turn pages
    // while there is only one.
    cycle_ = CycleOf({});
    mLoopListView->Scroll().OnDragEnded.Subscribe(*this, &LibraryPageView::OnEndDrag);
    mLoopListView->OnNearestRowChanged.Subscribe(*this, &LibraryPageView::OnSnapNearestChanged);
    mLoopListView->Initialize(1, std::bind_front(&LibraryPageView::ProvidePage, this));

    if (const auto& fetched = PerRun<FetchedBanners>().answer) {
        if (fetched->Data) ProcessBannerData(*fetched->Data);
        return;
    }
    // The disk comes first, so that stored pages are there while the request runs; a later answer
    // with data replaces them.
    LoadBannerDataFromDisk();
    RefreshDataIfNeeded();
}

void LibraryPageView::OnShown() {
    if (!mLoopListView->IsInitialized()) return;
    RefreshDataIfNeeded();
    RestartAutoScroll();
}

void LibraryPageView::RefreshDataIfNeeded() {
    if (PerRun<FetchedBanners>().answer || fetch_.IsRunning()) return;
    // The date is settled here, so a retry after midnight still asks for the day on which the
    // fetch began.
    fetch_ = Spawn(*this, GetHomeBannerData(FormatDate(Today())));
}

void LibraryPageView::LoadBannerDataFromDisk() {
    if (const auto stored = kCache.Load(); stored && stored->Data) ProcessBannerData(*stored->Data);
}

Routine LibraryPageView::GetHomeBannerData(std::string date) {
    while (true) {
        auto request = NetDataManager::Instance().GetHomeBannerDataList(date);
        const auto answer = co_await request;
        if (answer.ok) {
            PerRun<FetchedBanners>().answer = *answer.data;
            kCache.Save(*answer.data);
            // Without data there is nothing to show, and the pages already shown stay.
            if (answer.data->Data) ProcessBannerData(*answer.data->Data);
            co_return;
        }
        // The count is kept between fetches. The first can make four requests, two seconds apart;
        // once they have all failed, a later fetch ends at its first failure.
        if (++bannerRetryCount_ > kMaxBannerRetry)
            co_return LogError("failed to get home banner data: {}", answer.message);
        co_await Seconds(kRetryDelaySeconds);
    }
}

void LibraryPageView::ProcessBannerData(const HomeBannerData& data) {
    // Makes the next filled daily page take the data as new; ProvidePage clears the flag as it
    // reads it.
    isRefreshDaliyData_ = true;
    // Must come first, since the dots, the row count and ProvidePage all go by the new cycle.
    cycle_ = CycleOf(data);
    CreateDots(CycleLength());
    // A cycle of 4 gives 400 rows, and the list then opens at row 4, which is the daily page
    // again.
    mLoopListView->SetCount(CycleLength() * kCycles);
    mLoopListView->Refresh();
    // Into the second cycle, so that there are pages to either side.
    mLoopListView->MoveToRow(CycleLength());
    // Gives the new page its full time. It is also needed because a routine that found a single
    // page has already ended.
    RestartAutoScroll();
    UpdateAllDots();
    AppAnalyticHandler::LogEvent(AppAnalyticEventName::library_page_show);
}

ListRow* LibraryPageView::ProvidePage(VirtualList& list, int page) {
    // In a cycle of 4, page 9 is item 1, the first collection, and page 8 is the daily one.
    const BannerItemPtr& item = cycle_[page % CycleLength()];
    // A daily item without a picture address is not filled in, and the flag for new data then
    // stays set for a later one.
    const bool isDaily = page % CycleLength() == 0;
    ListRow& row = list.NewRow(isDaily ? kDailyTemplate : kCollectionTemplate);
    if (!isDaily)
        row.GetNode().Get<LibraryPageCategoryItemView>()->SetItemData(item);
    else if (!item->PictureURL().empty())
        row.GetNode().Get<LibraryPageDailyItemView>()->SetItemData(item, true,
                                                                   std::exchange(isRefreshDaliyData_, false));
    return &row;
}

void LibraryPageView::RestartAutoScroll() {
    // Otherwise two routines would turn the pages at once.
    autoScroll_.Stop();
    autoScroll_ = StartRoutine(AutoScroll());
}

Routine LibraryPageView::AutoScroll() {
    while (mLoopListView->Count() > 1) {
        co_await Seconds(kAutoScrollSeconds);
        // Out of view the page stays, and the next look comes after another full interval.
        if (!IsInView()) continue;
        // The last page of the first cycle looks the same as the last of all.
        if (mLoopListView->NearestRow() == mLoopListView->Count() - 1) mLoopListView->MoveToRow(CycleLength() - 1);
        // With 4 in a cycle, row 399 has just been exchanged for its twin, row 3, so this goes on
        // to row 4 as an ordinary turn.
        mLoopListView->SnapToRow(mLoopListView->NearestRow() + 1);
    }
}

/// The feed keeps a row for a little way beyond its edge, where turning pages would redraw the screen for nothing.
bool LibraryPageView::IsInView() const {
    // Without a scroll view above it, the banner counts as in view.
    const auto* feed = GetNode().FindAbove<ScrollView>();
    return !feed || !mLoopListView->GetNode().WorldRect().Intersection(feed->Viewport().WorldRect()).IsEmpty();
}

void LibraryPageView::OnSnapNearestChanged(int page) {
    UpdateAllDots();
    const ListRow* row = mLoopListView->ShownRow(page);
    // The row may not be shown, or may be the daily page; a show is logged here for collections
    // only.
    if (auto* collection = row ? row->GetNode().Get<LibraryPageCategoryItemView>() : nullptr) collection->LogShow();
}

void LibraryPageView::OnEndDrag() {
    // The next automatic turn comes a full interval after the drag, not soon after it.
    RestartAutoScroll();
    const int nearest = mLoopListView->NearestRow();
    const ListRow* row = mLoopListView->ShownRow(nearest);
    // Without the row there is no edge to measure, so no page is chosen.
    if (!row) return mLoopListView->CancelSnap();
    const float pageLeft = mLoopListView->CornerInViewport(*row).x;
    mLoopListView->SnapToRow(PageAfterDrag(nearest, mLoopListView->Scroll().Velocity(), pageLeft));
}

void LibraryPageView::CreateDots(int count) {
    mDotsRoot->DestroyChildren();
    AppendDots(count);
}

void LibraryPageView::AppendDots(int count) {
    for (; count > 0; --count) mDotsRoot->AddChild(fmt::format("dot{}", mDotsRoot->ChildCount()), mDotTemplate);
}

void LibraryPageView::RemoveDots(int count) {
    for (; count > 0 && mDotsRoot->ChildCount() > 0; --count) mDotsRoot->Children().back()->Destroy();
}

void LibraryPageView::ResetDots() {
    const int missing = mLoopListView->Count() - mDotsRoot->ChildCount();
    if (missing > 0)
        AppendDots(missing);
    else
        RemoveDots(-missing);
    UpdateAllDots();
}

void LibraryPageView::UpdateAllDots() {
    for (int index = 0; index < mDotsRoot->ChildCount(); ++index) {
        // There is one dot for each item of the cycle, not for each row: in a cycle of 4, row 9
        // marks dot 1.
        const bool isMarked = index == mLoopListView->NearestRow() % CycleLength();
        Node& dot = mDotsRoot->Child(index).SetWidth(isMarked ? markedDotWidth : dotWidth);
        dot.FindChild("DotNormal")->SetActive(!isMarked);
        dot.FindChild("DotSelect")->SetActive(isMarked);
    }
}

}  // namespace mosaria
