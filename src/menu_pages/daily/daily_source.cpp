#include "menu_pages/daily/daily_source.h"

#include "platform/core/clock.h"
#include "platform/core/log.h"
#include "platform/io/files.h"
#include "platform/io/json.h"
#include "services/content/net_data_manager.h"

namespace mosaria {
namespace {

constexpr char kFirstDay[] = "2020-01-01";

std::filesystem::path CacheFile() {
    return DataFolder() / "daily_cache.json";
}

void SaveDailyCache(const DailyItemListResponse& answer) {
    if (const Status status = WriteJsonFile(CacheFile(), answer, JsonForm::Stored))
        LogInfo("[DailyTreeScrollView] Daily数据已保存到本地缓存: {}", CacheFile().string());
    else
        LogError("[DailyTreeScrollView] 保存Daily缓存失败: {}", status.Error().message);
}

}  // namespace

std::optional<DailyEntries> LoadDailyCache() {
    if (!FileExists(CacheFile())) {
        LogInfo("[DailyTreeScrollView] 本地Daily缓存文件不存在");
        return std::nullopt;
    }
    auto stored = ReadJsonFile<DailyItemListResponse>(CacheFile(), JsonForm::Stored);
    if (!stored) {
        LogError("[DailyTreeScrollView] 加载Daily缓存失败: {}", stored.Error().message);
        return std::nullopt;
    }
    LogInfo("[DailyTreeScrollView] 从本地缓存加载Daily数据成功");
    return std::move(stored->Data);
}

Task<std::optional<DailyEntries>> FetchDailyList() {
    auto request = NetDataManager::Instance().GetDailyItemsList(kFirstDay, FormatDate(Today()));
    auto answer = co_await request;
    if (!answer.ok || !answer.data->Data) {
        LogError("获取Daily列表失败: {}", answer.ok ? "The answer holds no list" : answer.message);
        co_return std::nullopt;
    }
    SaveDailyCache(*answer.data);
    co_return std::move(answer.data->Data);
}

}  // namespace mosaria
