#pragma once

#include <string>
#include <vector>

#include "model/picture_item_view_data.h"
#include "platform/core/clock.h"

namespace mosaria {

/// The past pictures of one month.
struct DailyMonth {
    std::chrono::year_month month;
    std::vector<PictureItemPtr> pictures;

    /// In the player's language, and with its year unless that is `currentYear`.
    std::string Name(std::chrono::year currentYear) const;
    /// The pictures played, out of the month's days: "3/31".
    std::string Progress() const;
};

/// What the daily page shows.
struct DailyCalendar {
    /// Null when there is no picture of the current month.
    std::shared_ptr<HomeBannerCategoryItemViewData> today;
    /// Newest first.
    std::vector<DailyMonth> months;
};

/// Goes back from the current month by as many months as `entries` has with pictures, and leaves out those it lacks.
DailyCalendar BuildDailyCalendar(const std::vector<DailyMonthListData>& entries, Date today);

/// Today's day of the month, then the lengths of the eleven months before it, newest first.
std::vector<int> GetMonthDaysArray(Date today);

}  // namespace mosaria
