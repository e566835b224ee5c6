/*
 * Holds the picture list of the category on show, taken from the cache, the built-in set or the
 * server, and raises OnChanged when there is something new to draw. Select drops what belongs to
 * the old category; LoadFirstPage then shows cached pictures and asks for page 1, and LoadNextPage
 * extends the list through the cache. One flag lets a single first-page request run at a time. The
 * category can change during any wait, so the routines either compare it afterwards or are stopped
 * by Select.
 */
#include "menu_pages/home/feed_source.h"

#include "ads_analytics/startup/app_domain.h"
#include "menu_pages/home/categories.h"
#include "platform/core/log.h"
#include "services/content/category_picture_local_data.h"
#include "services/content/net_data_manager.h"
#include "services/media/category_picture_cache.h"
#include "services/media/collections_list_manager.h"
#include "services/media/feed_page.h"

namespace mosaria {
namespace {

constexpr int kOpeningRetries = 3;
constexpr float kRetrySeconds = 1;

CategoryPictureCache& Cache() {
    return CategoryPictureCache::Instance();
}

bool HasCollections() {
    return !CollectionsListManager::Instance().GetCollectionData().empty();
}

}  // namespace

void FeedSource::Start() {
    Select({OpeningCategoryId(), AppDomain::IsFirstDay() ? "For You" : "New"});
    if (AppDomain::IsFirstDay()) {
        // These pictures go into pictures_ but not into the cache, so a cached list or the first
        // page from the server replaces them.
        pictures_ = FeedItems(CategoryPictureLocalData::Instance().GetPreset8(), category_.id, category_.name);
        OnChanged.Raise(Change::Update);
    }
    LoadFirstPage(kOpeningRetries, false);
}

void FeedSource::SwitchTo(int categoryId, std::string categoryName) {
    if (categoryId == category_.id) return;
    Select({categoryId, std::move(categoryName)});
    OnChanged.Raise(Change::NewList);
    if (categoryId == kCollectionsEntryId)
        Spawn(*this, FetchCollections());
    else
        LoadFirstPage(0, false);
}

void FeedSource::Refresh(bool isPull) {
    // Lifts the stop that a failed or empty next page has set.
    AllowNextPage();
    if (category_.id == kCollectionsEntryId)
        Spawn(*this, FetchCollections());
    else if (category_.id > 0 && !IsFetched())
        LoadFirstPage(0, isPull);
}

void FeedSource::Select(Category category) {
    // Both routines work on category_ and pictures_, so they end before these change. A running
    // first-page request is left alone, as it carries its own category and checks it.
    StopPageLoading();
    retry_.Stop();
    category_ = std::move(category);
    pictures_.clear();
    hasFailed_ = false;
    AllowNextPage();
}

void FeedSource::StopPageLoading() {
    nextPage_.Stop();
    // A stopped routine does not get to lower this flag itself, and LoadNextPage would stay
    // blocked.
    isPageLoading_ = false;
}

/// False when nothing is cached.
bool FeedSource::ShowCached() {
    const auto* cached = Cache().TryGet(category_.id);
    // A list equal to the one on show raises nothing, but still counts as cached.
    if (cached && *cached != pictures_) {
        pictures_ = *cached;
        OnChanged.Raise(Change::NewList);
    }
    return cached != nullptr;
}

void FeedSource::LoadFirstPage(int retryCount, bool isRefresh) {
    const bool wasPageLoading = isPageLoading_;
    StopPageLoading();
    // The exchange stands first because || skips its right side: the other way round, hasFailed_
    // would stay set whenever a page was loading.
    if (std::exchange(hasFailed_, false) || wasPageLoading) OnChanged.Raise(Change::Update);
    // A refresh leaves the list as it is and does not look at the cache. If it is a refresh or
    // something cached is shown, the answer arrives as an Update, otherwise as a NewList.
    const bool keepsPlace = isRefresh || ShowCached();
    // With another request under way nothing starts here. When that one ends and finds the
    // category changed, it calls LoadFirstPage for the current one.
    if (isNetworkRequestInProgress_ || IsFetched()) return;
    Spawn(*this, FetchFirstPage(category_, retryCount, keepsPlace ? Change::Update : Change::NewList));
}

// Takes the category by value, since category_ may be another one after the wait.
Routine FeedSource::FetchFirstPage(Category category, int retryCount, Change change) {
    isNetworkRequestInProgress_ = true;
    auto request = NetDataManager::Instance().GetCategoryPictureList(category.id, 1, kFeedPageSize);
    const auto answer = co_await request;
    // Lowered before the listeners run and before any follow-up load, which would otherwise return
    // without asking.
    isNetworkRequestInProgress_ = false;
    OnAnswered.Raise();

    const bool isStillShown = category.id == category_.id;
    // With a count of 3, up to four requests go out: the first and three more, each after a pause.
    // Only a failure that is not tried again is logged.
    const bool retries = !answer.ok && isStillShown && retryCount > 0;
    if (!answer.ok && !retries) LogError("Fail: {}", answer.message);

    if (!isStillShown) {
        // The category that the player has switched to was waiting for its turn.
        if (category_.id > 0 && !IsFetched()) LoadFirstPage(0, false);
    } else if (answer.ok) {
        TakeFirstPage(*answer.data, change);
    } else if (retries) {
        retry_ = Spawn(*this, RetryFirstPage(retryCount - 1));
    } else {
        hasFailed_ = true;
        OnChanged.Raise(Change::Update);
    }
}

void FeedSource::TakeFirstPage(const CategoryPictureItemListResponse& answer, Change change) {
    // An answer without rows counts as an answer too, so the category is recorded before they are
    // looked at. The pictures on show then stay.
    requestedCategories_.insert(category_.id);
    if (answer.Rows && !answer.Rows->empty()) {
        // A page that is on its way would follow the list that is being replaced.
        StopPageLoading();
        pictures_ = FeedItems(*answer.Rows, category_.id, category_.name);
        Cache().Set(category_.id, pictures_, 1, kFeedPageSize, static_cast<int>(answer.Total), true);
    }
    OnChanged.Raise(change);
}

Routine FeedSource::RetryFirstPage(int retryCount) {
    co_await Seconds(kRetrySeconds);
    LoadFirstPage(retryCount, false);
}

void FeedSource::LoadNextPage() {
    // A next page needs a list to follow, so an empty one waits for its first page.
    if (isPageLoading_ || !isNextPageAllowed_ || pictures_.empty() || Cache().IsTotalData(category_.id)) return;
    nextPage_ = Spawn(*this, FetchNextPage());
}

Routine FeedSource::FetchNextPage() {
    isPageLoading_ = true;
    OnChanged.Raise(Change::Update);
    // Counted from the cache and not from pictures_, which may hold built-in pictures that belong
    // to no page.
    const int page = Cache().GetCurPage(category_.id, kFeedPageSize) + 1;
    auto request = NetDataManager::Instance().GetCategoryPictureList(category_.id, page, kFeedPageSize);
    const auto answer = co_await request;
    isPageLoading_ = false;

    if (!answer.ok) LogError("Fail: {}", answer.message);
    const bool hasRows = answer.ok && answer.data->Rows && !answer.data->Rows->empty();
    // A failed or empty page stops further ones until AllowNextPage, which Refresh and Select
    // call. Otherwise each call of LoadNextPage would repeat the same request.
    isNextPageAllowed_ = hasRows;
    if (hasRows) {
        const int total = static_cast<int>(answer.data->Total);
        Cache().Set(category_.id, FeedItems(*answer.data->Rows, category_.id, category_.name), page, kFeedPageSize,
                    total, false);
        // From the cache, so that a first page takes the place of the built-in pictures instead of repeating them.
        pictures_ = *Cache().TryGet(category_.id);
    }
    OnChanged.Raise(Change::Update);
}

Routine FeedSource::FetchCollections() {
    if (std::exchange(hasFailed_, false)) OnChanged.Raise(Change::Update);
    // Decided before the wait, because the fetch can fill the very list that is tested. With
    // collections already there, the answer only updates them.
    const Change change = HasCollections() ? Change::Update : Change::NewList;
    const bool isFetched = co_await CollectionsListManager::Instance().FetchCollectionsListAsync();
    OnAnswered.Raise();
    // Recorded even if the player has switched away meanwhile, since the manager keeps the
    // collections, not this class.
    if (isFetched) requestedCategories_.insert(kCollectionsEntryId);
    if (category_.id != kCollectionsEntryId) co_return;
    // Set only after the category check, so that a late failure does not mark another category as
    // failed.
    hasFailed_ = !isFetched;
    OnChanged.Raise(isFetched ? change : Change::Update);
}

}  // namespace mosaria
