#pragma once

#include <optional>
#include <vector>

#include "model/home_category_item_view_data.h"
#include "platform/core/routine.h"

namespace mosaria {

/// Asks the server for the collections, and gives each the one price. None after a failure, which is logged.
Task<std::optional<std::vector<HomeCategoryItemViewData>>> RequestCollections();

/// The collections that diamonds unlock, fetched once per run.
class CollectionsListManager : public Owner {
public:
    static CollectionsListManager& Instance();

    /// In the server's order; empty until a fetch has succeeded.
    const std::vector<HomeCategoryItemViewData>& GetCollectionData() const { return collections_; }

    /// True at once when the list is there, false at once while another fetch is under way. The fetch goes on when
    /// its caller goes.
    Task<bool> FetchCollectionsListAsync();

private:
    Routine Fetch();

    std::vector<HomeCategoryItemViewData> collections_;
    bool isFetching_ = false;
    bool hasFetched_ = false;
};

}  // namespace mosaria
