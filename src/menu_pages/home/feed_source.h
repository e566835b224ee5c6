#pragma once

#include <set>
#include <string>
#include <vector>

#include "model/picture_item_view_data.h"
#include "platform/core/event.h"
#include "platform/core/routine.h"

namespace mosaria {

/// What the home feed shows: one category at a time, from the cache at once and then from the server page by page.
/// A category's first page is fetched once a run.
class FeedSource : public Owner {
public:
    enum class Change {
        NewList,  ///< Another list: it is read from its start.
        Update    ///< The same list, with the player's place kept.
    };
    Event<Change> OnChanged;
    /// A request for a first page or for the collections has ended, well or not.
    Event<> OnAnswered;

    /// 0 before Start, and kCollectionsEntryId for the collections.
    int CategoryId() const { return category_.id; }
    const std::vector<PictureItemPtr>& Pictures() const { return pictures_; }
    /// The server has answered for this category in this run.
    bool IsFetched() const { return requestedCategories_.contains(category_.id); }
    /// Asking for the first page or for the collections failed, and nothing more will be tried unasked.
    bool HasFailed() const { return hasFailed_; }
    bool IsPageLoading() const { return isPageLoading_; }
    bool IsBusy() const { return IsPageLoading() || isNetworkRequestInProgress_; }

    /// Opens today's category; on the first day, with the built-in pictures until its first page is there.
    void Start();
    void SwitchTo(int categoryId, std::string categoryName);
    /// Fetches what this run has not yet had of the category shown.
    void Refresh(bool isPull);

    /// Does nothing when there is none. After a failure it does nothing until AllowNextPage.
    void LoadNextPage();
    void AllowNextPage() { isNextPageAllowed_ = true; }

private:
    struct Category {
        int id = 0;
        std::string name;
    };

    void Select(Category category);
    void StopPageLoading();
    bool ShowCached();
    void LoadFirstPage(int retryCount, bool isRefresh);
    Routine FetchFirstPage(Category category, int retryCount, Change change);
    void TakeFirstPage(const CategoryPictureItemListResponse& answer, Change change);
    Routine RetryFirstPage(int retryCount);
    Routine FetchNextPage();
    Routine FetchCollections();

    Category category_;
    std::vector<PictureItemPtr> pictures_;
    std::set<int> requestedCategories_;
    /// These two belong to the category shown, and end when it is left.
    RoutineHandle nextPage_;
    RoutineHandle retry_;
    bool isNetworkRequestInProgress_ = false;
    bool isPageLoading_ = false;
    bool isNextPageAllowed_ = true;
    bool hasFailed_ = false;
};

}  // namespace mosaria
