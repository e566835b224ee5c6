#pragma once

#include <vector>

#include "model/content_records.h"
#include "platform/core/clock.h"

namespace mosaria {

/// A daily list as the server gives it, newest first. A picture's id is its date after "day-"; `url` is that of all.
inline std::vector<DailyMonthListData> DailyEntriesOf(Date first, Date last, const std::string& url = "") {
    std::vector<DailyMonthListData> months;
    for (std::chrono::sys_days day = last; day >= first; --day) {
        const Date date = day;
        if (months.empty() || months.back().UnitMonth != unsigned{date.month()})
            months.push_back({.UnitMonth = unsigned{date.month()}, .UnitYear = int{date.year()}});
        months.back().DailyImages.push_back({.Code = "day-" + FormatDate(date),
                                             .Id = day.time_since_epoch().count(),
                                             .UnitDay = unsigned{date.day()},
                                             .Url = url});
    }
    return months;
}

}  // namespace mosaria
