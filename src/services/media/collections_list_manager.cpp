#include "services/media/collections_list_manager.h"

#include "model/picture_item_view_data.h"
#include "platform/core/log.h"
#include "platform/core/run_state.h"
#include "services/content/net_data_manager.h"

namespace mosaria {

CollectionsListManager& CollectionsListManager::Instance() {
    return PerRun<CollectionsListManager>();
}

Task<bool> CollectionsListManager::FetchCollectionsListAsync() {
    if (!collections_.empty()) co_return true;
    if (isFetching_) co_return false;
    isFetching_ = true;
    Spawn(*this, Fetch());
    const auto isDone = [this] { return !isFetching_; };
    co_await Until(isDone);
    co_return hasFetched_;
}

Routine CollectionsListManager::Fetch() {
    auto call = NetDataManager::Instance().GetCategoryList(APIPath::GetCollectionsList);
    auto answer = co_await call;
    isFetching_ = false;
    hasFetched_ = answer.ok && answer.data->Data;
    if (!hasFetched_) {
        LogError("获取分类列表失败: {}", answer.ok ? "The answer holds no list" : answer.message);
        co_return;
    }
    for (CategoryItemData& collection : *answer.data->Data) {
        collection.Diamand = kCollectionPrice;
        const int index = static_cast<int>(collections_.size());
        collections_.emplace_back().Init(index, std::move(collection));
    }
}

}  // namespace mosaria
