/*
 * Gets the daily pictures from the stored answer or from the server. A fetched answer is stored
 * only if it holds a list, so a failed fetch leaves the earlier one in place.
 */
#include "menu_pages/daily/daily_source.h"

#include "platform/core/clock.h"
#include "platform/core/log.h"
#include "services/content/net_data_manager.h"
#include "services/media/answer_cache.h"

namespace mosaria {
namespace {

constexpr char kFirstDay[] = "2020-01-01";

constexpr AnswerCache<DailyItemListResponse> kCache{
    .fileName = "daily_cache.json", .user = "DailyTreeScrollView", .subject = "Daily"};

}  // namespace

std::optional<DailyEntries> LoadDailyCache() {
    auto stored = kCache.Load();
    return stored ? std::move(stored->Data) : std::nullopt;
}

Task<std::optional<DailyEntries>> FetchDailyList() {
    auto request = NetDataManager::Instance().GetDailyItemsList(kFirstDay, FormatDate(Today()));
    auto answer = co_await request;
    // The data is looked at only after a successful answer.
    if (!answer.ok || !answer.data->Data) {
        LogError("获取Daily列表失败: {}", answer.ok ? "The answer holds no list" : answer.message);
        co_return std::nullopt;
    }
    // Saved before the list is moved out of the answer, or the file would lack it.
    kCache.Save(*answer.data);
    co_return std::move(answer.data->Data);
}

}  // namespace mosaria
