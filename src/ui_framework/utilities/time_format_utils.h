#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/clock.h"

namespace mosaria {

/// Durations as their two largest units: "1d 1h", "1h 1m", "1m 1s", "59s". A negative one is "0s".
class TimeFormatUtils {
public:
    static std::string FormatDayHour(std::int64_t seconds);
    static std::string FormatDayHourFromMillis(std::int64_t millis);
    /// In either order.
    static std::string FormatDiffUnix(std::int64_t fromUnixSeconds, std::int64_t toUnixSeconds);

    /// Always succeeds.
    static bool TryFormatCountdownLabel(Instant targetTime, Instant referenceTime, std::string& label);
    static std::string FormatCountdownFromUnix(std::int64_t targetUnixMillis);
    /// To a local time written "yyyy-MM-dd HH:mm:ss"; empty for any other text.
    static std::string FormatCountdownFromNow(std::string_view targetTimeText);
    static Instant GetCurrentTime() { return Now(); }
};

/// As "yyyyMMdd", the form in which the preferences of the popups name a day.
std::string DayStamp(Date date);

}  // namespace mosaria
