#include "ads_analytics/startup/app_domain.h"

#include <charconv>

#include "platform/core/run_state.h"
#include "platform/io/preferences.h"

namespace mosaria {
namespace {

constexpr std::string_view kFirstOpenTimeKey = "FirstOpenTime";
/// The end of the year 9999. The calendar cannot hold every number that the preference can.
constexpr std::uint64_t kLatestUnixSeconds = 253'402'300'799;

}  // namespace

bool AppDomain::IsFirstOpenApp() {
    return PerRun<StartupFlags>().isFirstOpenApp;
}

bool AppDomain::IsFirstDay() {
    return PerRun<StartupFlags>().isFirstDay;
}

bool AppDomain::IsServiceSuiteInitialized() {
    return PerRun<StartupFlags>().isServiceSuiteInitialized;
}

std::optional<Instant> AppDomain::FirstOpenTime() {
    const std::string text = Prefs().GetString(kFirstOpenTimeKey);
    const char* end = text.data() + text.size();
    std::uint64_t seconds = 0;
    const auto [stop, error] = std::from_chars(text.data(), end, seconds);
    if (error != std::errc{} || stop != end || seconds > kLatestUnixSeconds) return std::nullopt;
    return Instant(std::chrono::seconds(seconds));
}

}  // namespace mosaria
