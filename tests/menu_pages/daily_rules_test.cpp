/*
 * Checks the rules behind the daily pages with fixed dates and times. The calendar tests build
 * months from generated entries and compare names, counts and progress. The floating head is a
 * plain calculation over row positions, tested at the scroll values where its answer changes. The
 * toast test plays a queue of steps in app time and counts how often its ending callback runs.
 */
#include <gmock/gmock.h>

#include "menu_pages/daily/daily_calendar.h"
#include "menu_pages/daily/floating_head.h"
#include "menu_pages/daily_tasks/daily_task_popup.h"
#include "menu_pages/daily_tasks/daily_task_toast.h"
#include "platform/ui/group.h"
#include "platform/ui/text.h"
#include "services/save/save_app_service.h"
#include "support/daily_entries.h"
#include "support/test_app.h"

namespace mosaria {
namespace {

using namespace std::chrono;
using testing::ElementsAre;

/// Each month as its name and its number of pictures.
std::vector<std::string> Describe(const DailyCalendar& calendar, Date today) {
    std::vector<std::string> months;
    for (const DailyMonth& month : calendar.months)
        months.push_back(fmt::format("{}: {}", month.Name(today.year()), month.pictures.size()));
    return months;
}

TEST(DailyCalendar, PutsTodayOnTopAndThePastDaysInTheirMonths) {
    TestApp app;
    const struct {
        // Today's picture is taken out of its month, so 15 March days leave 14. On the first of
        // February nothing is left, and that month is not listed at all. The year is named only
        // when it differs from today's.
        Date first, last, today;
        std::string todaysPicture;
        std::vector<std::string> months;
    } cases[] = {
        {2026y / 2 / 1, 2026y / 3 / 15, 2026y / 3 / 15, "day-2026-03-15", {"March: 14", "February: 28"}},
        {2025y / 12 / 1, 2026y / 2 / 1, 2026y / 2 / 1, "day-2026-02-01", {"January: 31", "December 2025: 31"}},
        // A cache from last month has no picture for today, and is counted back from this month.
        {2026y / 1 / 1, 2026y / 2 / 20, 2026y / 3 / 2, "", {"February: 20"}},
    };
    for (const auto& [first, last, today, todaysPicture, months] : cases) {
        const DailyCalendar calendar = BuildDailyCalendar(DailyEntriesOf(first, last), today);
        EXPECT_EQ(calendar.today ? calendar.today->PictureID() : "", todaysPicture);
        EXPECT_EQ(Describe(calendar, today), months);
    }

    auto entries = DailyEntriesOf(2026y / 2 / 1, 2026y / 3 / 15);
    // The front entry holds the newest month, so emptying it removes today's picture.
    entries.front().DailyImages.clear();
    EXPECT_EQ(BuildDailyCalendar(entries, 2026y / 3 / 15).today, nullptr);
    // Begins with the day of the month, 9, and then gives the lengths of the eleven months before
    // it, from February 2024 with 29 days back to April 2023.
    EXPECT_THAT(GetMonthDaysArray(2024y / 3 / 9), ElementsAre(9, 29, 31, 31, 30, 31, 30, 31, 31, 30, 31, 30));
}

TEST(DailyCalendar, CountsPlayedPicturesByTheirNumberNotTheirCode) {
    TestApp app;
    const DailyCalendar calendar = BuildDailyCalendar(DailyEntriesOf(2026y / 3 / 1, 2026y / 3 / 15), 2026y / 3 / 15);
    // A picture's number here is its day counted from 1 January 1970: 4 March 2026 gives 20516.
    const auto numberOf = [](Date day) { return std::to_string(sys_days{day}.time_since_epoch().count()); };
    SaveAppService::AddPlayedGame({.PuzzleId = numberOf(2026y / 3 / 4), .PlacedCount = 1, .TotalCount = 36});
    // The same picture in another size must not count twice.
    SaveAppService::AddPlayedGame({.PuzzleId = numberOf(2026y / 3 / 4), .PlacedCount = 1, .TotalCount = 64});
    SaveAppService::AddPlayedGame({.PuzzleId = "day-2026-03-05", .PlacedCount = 1, .TotalCount = 36});
    // Only 4 March counts, since the third save carries the code. The total is the full length of
    // March, not the 14 pictures listed so far. The saves came after the calendar was built, so
    // progress is worked out when asked for.
    EXPECT_EQ(calendar.months.at(0).Progress(), "1/31");
}

TEST(FloatingHead, StaysOverItsMonthUntilTheMonthsEndPushesItOut) {
    constexpr float kHead = 100;
    const struct {
        float scrolled;
        std::optional<FloatingHeadPlace> place;
    } cases[] = {{-50, {}},        {0, {}},   {299, {}},       {301, {{0, 0}}}, {700, {{0, 0}}},
                 {730, {{0, 30}}}, {820, {}}, {841, {{1, 0}}}, {5000, {}}};
    for (const auto& [scrolled, place] : cases) {
        // Month 0 has its head at 300 and its pictures from 400 to 800, followed by a gap of 40;
        // month 1 starts at 840. At 730 only 70 of the head's 100 fit above 800, so it is pushed
        // out by 30. At 820 the view is in the gap and no head floats.
        const GroupedRow rows[] = {{GroupedRow::kNoGroup, scrolled, 300, 0},
                                   {0, scrolled - 300, kHead, 0},
                                   {0, scrolled - 400, 400, 40},
                                   {1, scrolled - 840, kHead, 0},
                                   {1, scrolled - 940, 400, 40}};
        EXPECT_EQ(PlaceFloatingHead(rows, kHead), place) << scrolled;
    }
}

TEST(DailyTaskToast, PlaysItsStepsInTurnAndCanBeStopped) {
    TestApp app;
    auto& queue = *app.AddCanvas().AddChild("Tasks", BuildDailyTaskToast).Get<DailyTaskGamePanelQueue>();
    const DailyTaskGamePanelItem& toast = *queue.taskItem;
    // The first step counts from 10 to 46 of 100; the second goes from 0 to 1 of 1 and is
    // complete.
    const std::vector<TaskAnimationData> steps = {{"a", "Assemble 100 Pieces", 10, 46, 100, false},
                                                  {"b", "Complete Daily Puzzle", 0, 1, 1, true}};
    int endings = 0;
    queue.PlayQueue(steps, [&] { ++endings; });
    EXPECT_EQ(toast.progress->num->GetText(), "10");
    app->Wait(1);
    app.Shot("task_toast");
    EXPECT_EQ(toast.progress->num->GetText() + toast.progress->targetText->GetText(), "46/100");
    // At 2.45 seconds the second step is showing but the queue has not ended; the ending comes by
    // 3.05 seconds.
    app->Wait(1.45);
    EXPECT_EQ(toast.tital->GetText(), "Complete Daily Puzzle");
    EXPECT_TRUE(toast.progress->completeObj->IsActive());
    EXPECT_EQ(endings, 0);
    app->Wait(0.6);
    EXPECT_EQ(endings, 1);

    queue.PlayQueue(steps, [&] { ++endings; });
    app->Wait(0.5);
    queue.StopQueue();
    EXPECT_EQ(toast.canvasGroup->Alpha(), 0);
    // Half a second had been played, so three more would have passed the normal end. A stopped
    // queue never calls its ending.
    app->Wait(3);
    EXPECT_EQ(endings, 1);
    // With no steps the ending is called at once, without any app time passing.
    queue.PlayQueue({}, [&] { ++endings; });
    EXPECT_EQ(endings, 2);
}

}  // namespace
}  // namespace mosaria
