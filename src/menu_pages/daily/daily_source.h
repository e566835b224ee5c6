#pragma once

#include <optional>
#include <vector>

#include "model/content_records.h"
#include "platform/core/task.h"

namespace mosaria {

// Where the daily pictures come from. Both log a failure and then give none; an answer without its list is one.

using DailyEntries = std::vector<DailyMonthListData>;

/// The last answer of an earlier run.
std::optional<DailyEntries> LoadDailyCache();
/// All days up to today. The answer replaces the cache.
Task<std::optional<DailyEntries>> FetchDailyList();

}  // namespace mosaria
