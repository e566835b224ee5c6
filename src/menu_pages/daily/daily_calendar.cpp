/*
 * Turns the month entries of an answer into today's picture and the past months, newest first.
 * BuildDailyCalendar walks back from the current month; AddCurrentMonth splits that one into
 * today's picture and the days before, while older months are taken over whole. A month's name and
 * progress are worked out on each call, so they follow the language and the saved games.
 */
#include "menu_pages/daily/daily_calendar.h"

#include <algorithm>
#include <string>

#include "localisation/localize.h"
#include "services/save/save_app_service.h"

namespace mosaria {
namespace {

using std::chrono::year_month;

constexpr int kMonthsInYear = 12;

int DayOf(Date date) {
    return static_cast<int>(unsigned{date.day()});
}

int DaysIn(year_month month) {
    // The calendar library knows leap years: February 2024 gives 29.
    return DayOf(month / std::chrono::last);
}

// The result points into `entries` and is valid only as long as they are; null means that the
// month is missing.
const DailyMonthListData* FindEntry(const std::vector<DailyMonthListData>& entries, year_month month) {
    const auto entry = std::ranges::find_if(entries, [month](const DailyMonthListData& candidate) {
        return candidate.UnitYear == int{month.year()} && candidate.UnitMonth == unsigned{month.month()};
    });
    return entry == entries.end() ? nullptr : &*entry;
}

DailyMonth MonthOf(year_month month, const std::vector<DailyItemData>& pictures) {
    DailyMonth group{.month = month};
    for (const DailyItemData& picture : pictures) group.pictures.push_back(MakePictureItem<DailyItemViewData>(picture));
    return group;
}

// The pictures are taken by value, since the first is given a new date and others are removed.
void AddCurrentMonth(DailyCalendar& calendar, std::vector<DailyItemData> pictures, Date today) {
    if (pictures.empty()) return;
    pictures.front().date = FormatDate(today);
    calendar.today = MakePictureItem<HomeBannerCategoryItemViewData>(pictures.front());
    if (pictures.size() == 1) return;
    // Leaves the days before today: on the 15th, days 1 to 14 stay. Today's picture thus isn't
    // listed a second time.
    std::erase_if(pictures, [today](const DailyItemData& picture) { return picture.UnitDay >= DayOf(today); });
    calendar.months.push_back(MonthOf(today.year() / today.month(), pictures));
}

}  // namespace

std::string DailyMonth::Name(std::chrono::year currentYear) const {
    const std::string name = Localize(MonthName(month.month()));
    // The pattern is localized too, so that a language can put the year before the month.
    return month.year() == currentYear ? name : Localize("{0} {1}", name, int{month.year()});
}

std::string DailyMonth::Progress() const {
    // A day's played game is looked up by the picture's number, not its code: the two may differ.
    const auto isPlayed = [](const PictureItemPtr& picture) {
        // A picture without daily data counts as not played.
        return picture->mSDailyPicItemData && SaveAppService::IsPlayed(std::to_string(picture->mSDailyPicItemData->Id));
    };
    return fmt::format("{}/{}", std::ranges::count_if(pictures, isPlayed), DaysIn(month));
}

DailyCalendar BuildDailyCalendar(const std::vector<DailyMonthListData>& entries, Date today) {
    DailyCalendar calendar;
    const auto monthCount =
        std::ranges::count_if(entries, [](const auto& entry) { return !entry.DailyImages.empty(); });
    for (int age = 0; age < monthCount; ++age) {
        // Month arithmetic crosses the year: one month before January 2024 is December 2023.
        const year_month month = today.year() / today.month() - std::chrono::months(age);
        const DailyMonthListData* entry = FindEntry(entries, month);
        if (!entry) continue;
        if (age == 0)
            AddCurrentMonth(calendar, entry->DailyImages, today);
        else
            calendar.months.push_back(MonthOf(month, entry->DailyImages));
    }
    return calendar;
}

std::vector<int> GetMonthDaysArray(Date today) {
    // On 10 March 2024 the result starts with 10, 29, 31: the days so far, then February and
    // January.
    std::vector days{DayOf(today)};
    for (int age = 1; age < kMonthsInYear; ++age)
        days.push_back(DaysIn(today.year() / today.month() - std::chrono::months(age)));
    return days;
}

}  // namespace mosaria
