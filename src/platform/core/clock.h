#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace mosaria {

using Instant = std::chrono::sys_time<std::chrono::milliseconds>;
using Date = std::chrono::year_month_day;

/// The source of wall time. Implementations may be read from any thread.
class WallClock {
public:
    virtual ~WallClock() = default;
    virtual Instant Now() const = 0;
    /// How far local time is ahead of UTC at `instant`; by default, what the system's time zone says.
    virtual std::chrono::seconds UtcOffset(Instant instant) const;
};

class SystemClock final : public WallClock {
public:
    Instant Now() const override;
};

/// A wall clock that moves only when it is told to.
class SteppedClock final : public WallClock {
public:
    explicit SteppedClock(Instant start);
    Instant Now() const override;
    void Advance(double seconds);

private:
    std::atomic<std::int64_t> nanoseconds_;
};

/// The running application's wall time.
Instant Now();
std::int64_t UnixSeconds();
std::int64_t UnixMilliseconds();

Date UtcDate(Instant instant);
Date LocalDate(Instant instant);
/// The local date now.
Date Today();

/// As "yyyy-MM-dd".
std::string FormatDate(Date date);
/// Reads "yyyy-MM-dd", which may be followed by a time of day after a blank or a "T".
std::optional<Date> ParseDate(std::string_view text);
/// Reads exactly "yyyy-MM-dd HH:mm:ss", as local time.
std::optional<Instant> ParseLocalTime(std::string_view text);

/// The source of frame time; the application moves it on before anything else in a frame.
struct FrameClock {
    std::int64_t frame = 0;
    float delta = 0;
    double elapsed = 0;
};

/// Frame times do not add up to a round duration exactly; what is this close to its end has ended.
inline constexpr double kTimeTolerance = 1e-4;

/// Seconds from the previous frame to this one.
float FrameSeconds();
/// Seconds of frames since the application started.
double RunSeconds();

}  // namespace mosaria
