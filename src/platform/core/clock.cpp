/*
 * Tells wall time and frame time, and converts between instants, dates and text. The free
 * functions read the clocks of the current run, so they follow whichever WallClock the application
 * was given. Instants count UTC milliseconds; local time comes from adding UtcOffset, and goes
 * back by subtracting it.
 */
#include "platform/core/clock.h"

#include <cmath>
#include <ctime>
#include <sstream>

#include <date/date.h>
#include <fmt/core.h>

#include "platform/core/run_state.h"

namespace mosaria {
namespace {

namespace chrono = std::chrono;

constexpr std::size_t kDateLength = std::string_view("yyyy-MM-dd").size();
constexpr std::size_t kTimeLength = std::string_view("yyyy-MM-dd HH:mm:ss").size();

// Succeeds only if the format consumes the whole text; anything left over gives nullopt.
template <class Time>
std::optional<Time> Parse(std::string_view text, const char* format) {
    std::istringstream stream{std::string(text)};
    Time time;
    date::from_stream(stream, format, time);
    if (stream.fail() || stream.peek() != EOF) return std::nullopt;
    return time;
}

}  // namespace

chrono::seconds WallClock::UtcOffset(Instant instant) const {
    const std::time_t time = chrono::floor<chrono::seconds>(instant).time_since_epoch().count();
    std::tm local{};
    return chrono::seconds(localtime_r(&time, &local) ? local.tm_gmtoff : 0);
}

Instant SystemClock::Now() const {
    return chrono::floor<chrono::milliseconds>(chrono::system_clock::now());
}

SteppedClock::SteppedClock(Instant start) : nanoseconds_(chrono::nanoseconds(start.time_since_epoch()).count()) {}

Instant SteppedClock::Now() const {
    return Instant(chrono::round<chrono::milliseconds>(chrono::nanoseconds(nanoseconds_)));
}

void SteppedClock::Advance(double seconds) {
    // Counting in nanoseconds keeps short steps from drifting: 60 steps of 1/60 s read as 1000 ms,
    // where rounding each to 17 ms would give 1020.
    nanoseconds_ += chrono::round<chrono::nanoseconds>(chrono::duration<double>(seconds)).count();
}

Instant Now() {
    return PerRun<WallClock>().Now();
}

std::int64_t UnixSeconds() {
    return chrono::floor<chrono::seconds>(Now()).time_since_epoch().count();
}

std::int64_t UnixMilliseconds() {
    return Now().time_since_epoch().count();
}

Date UtcDate(Instant instant) {
    return chrono::floor<chrono::days>(instant);
}

Date LocalDate(Instant instant) {
    // Shifts the instant so that its UTC date is the local one: 23:30 UTC at an offset of +1 hour
    // falls on the next day.
    return UtcDate(instant + PerRun<WallClock>().UtcOffset(instant));
}

Date Today() {
    return LocalDate(Now());
}

std::string FormatDate(Date date) {
    return fmt::format("{:04}-{:02}-{:02}", int{date.year()}, unsigned{date.month()}, unsigned{date.day()});
}

std::optional<Date> ParseDate(std::string_view text) {
    if (text.size() < kDateLength) return std::nullopt;
    // Only the separator is checked; the text after it is ignored.
    if (text.size() > kDateLength && text[kDateLength] != ' ' && text[kDateLength] != 'T') return std::nullopt;
    const auto day = Parse<date::sys_days>(text.substr(0, kDateLength), "%F");
    if (!day) return std::nullopt;
    return Date(chrono::sys_days(*day));
}

std::optional<Instant> ParseLocalTime(std::string_view text) {
    if (text.size() != kTimeLength) return std::nullopt;
    const auto local = Parse<date::sys_seconds>(text, "%F %T");
    if (!local) return std::nullopt;
    // The offset depends on the instant, so a first guess finds the right side of a change to summer time.
    const WallClock& clock = PerRun<WallClock>();
    // Say the offset goes from +1 to +2 hours at 01:00 UTC. Local 01:30, taken as UTC, gives +2
    // and a guess of 23:30 the day before; there the offset is +1, so the result is 00:30 UTC.
    return *local - clock.UtcOffset(*local - clock.UtcOffset(*local));
}

// Stays the same throughout a frame, since Application::Step replaces the frame clock once, at its
// start.
float FrameSeconds() {
    return PerRun<FrameClock>().delta;
}

double RunSeconds() {
    return PerRun<FrameClock>().elapsed;
}

}  // namespace mosaria
