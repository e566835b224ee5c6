#include "ui_framework/utilities/time_format_utils.h"

#include <fmt/core.h>

namespace mosaria {

namespace {

std::string FormatCountdown(Instant target, Instant reference) {
    return target <= reference ? TimeFormatUtils::FormatDayHour(0)
                               : TimeFormatUtils::FormatDayHourFromMillis((target - reference).count());
}

}  // namespace

std::string TimeFormatUtils::FormatDayHour(std::int64_t seconds) {
    const std::chrono::seconds total(std::max<std::int64_t>(seconds, 0));
    const auto days = std::chrono::floor<std::chrono::days>(total);
    const std::chrono::hh_mm_ss rest(total - days);
    if (days.count() > 0) return fmt::format("{}d {}h", days.count(), rest.hours().count());
    if (rest.hours().count() > 0) return fmt::format("{}h {}m", rest.hours().count(), rest.minutes().count());
    if (rest.minutes().count() > 0) return fmt::format("{}m {}s", rest.minutes().count(), rest.seconds().count());
    return fmt::format("{}s", rest.seconds().count());
}

std::string TimeFormatUtils::FormatDayHourFromMillis(std::int64_t millis) {
    return FormatDayHour(millis / std::milli::den);
}

std::string TimeFormatUtils::FormatDiffUnix(std::int64_t fromUnixSeconds, std::int64_t toUnixSeconds) {
    return FormatDayHour(std::abs(toUnixSeconds - fromUnixSeconds));
}

bool TimeFormatUtils::TryFormatCountdownLabel(Instant targetTime, Instant referenceTime, std::string& label) {
    label = FormatCountdown(targetTime, referenceTime);
    return true;
}

std::string TimeFormatUtils::FormatCountdownFromUnix(std::int64_t targetUnixMillis) {
    return FormatCountdown(Instant(std::chrono::milliseconds(targetUnixMillis)), Now());
}

std::string TimeFormatUtils::FormatCountdownFromNow(std::string_view targetTimeText) {
    const std::optional<Instant> target = ParseLocalTime(targetTimeText);
    return target ? FormatCountdown(*target, Now()) : std::string();
}

std::string DayStamp(Date date) {
    std::string stamp = FormatDate(date);
    std::erase(stamp, '-');
    return stamp;
}

}  // namespace mosaria
