/*
 * Fetches the collections, turns them into view data and keeps them in the manager, so that later
 * calls need no request. FetchCollectionsListAsync spawns Fetch and waits until isFetching_ falls,
 * then reports the outcome from hasFetched_.
 */
#include "services/media/collections_list_manager.h"

#include "model/picture_item_view_data.h"
#include "platform/core/log.h"
#include "platform/core/run_state.h"
#include "services/content/net_data_manager.h"

namespace mosaria {

Task<std::optional<std::vector<HomeCategoryItemViewData>>> RequestCollections() {
    auto call = NetDataManager::Instance().GetCategoryList(APIPath::GetCollectionsList);
    auto answer = co_await call;
    if (!answer.ok || !answer.data->Data) {
        LogError("获取分类列表失败: {}", answer.ok ? "The answer holds no list" : answer.message);
        co_return std::nullopt;
    }
    std::vector<HomeCategoryItemViewData> collections;
    for (CategoryItemData& collection : *answer.data->Data) {
        collection.Diamand = kCollectionPrice;
        // Taken before emplace_back enlarges the vector, so indices start at 0.
        const int index = static_cast<int>(collections.size());
        collections.emplace_back().Init(index, std::move(collection));
    }
    co_return collections;
}

CollectionsListManager& CollectionsListManager::Instance() {
    return PerRun<CollectionsListManager>();
}

Task<bool> CollectionsListManager::FetchCollectionsListAsync() {
    // A fetch that succeeded with no collections leaves this empty, so the next call asks again.
    if (!collections_.empty()) co_return true;
    // False here means that another call's fetch is still running, not that it failed.
    if (isFetching_) co_return false;
    isFetching_ = true;
    Spawn(*this, Fetch());
    const auto isDone = [this] { return !isFetching_; };
    co_await Until(isDone);
    co_return hasFetched_;
}

Routine CollectionsListManager::Fetch() {
    auto request = RequestCollections();
    auto collections = co_await request;
    isFetching_ = false;
    hasFetched_ = collections.has_value();
    if (collections) collections_ = *std::move(collections);
}

}  // namespace mosaria
