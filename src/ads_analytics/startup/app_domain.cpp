/*
 * Brings a run up in a fixed order: it settles whether this is the first run, prepares the saves
 * and the picture cache, welcomes a new install and then starts the service suite if one is
 * provided. The findings go into the shared `StartupFlags`, which the static questions read.
 */
#include "ads_analytics/startup/app_domain.h"

#include <charconv>

#include "ads_analytics/ads/ad_background_manager.h"
#include "ads_analytics/startup/suite_startup.h"
#include "platform/core/run_state.h"
#include "platform/io/preferences.h"
#include "platform/scene/stage.h"
#include "platform/sdk/service_suite.h"
#include "services/media/persistent_image_cache_limiter.h"
#include "services/save/save_app_service.h"
#include "services/save/save_game_service.h"

namespace mosaria {
namespace {

constexpr int kWelcomeDiamonds = 100;
constexpr std::string_view kFirstOpenKey = "FirstOpen";
constexpr std::string_view kFirstOpenTimeKey = "FirstOpenTime";
/// The end of the year 9999. The calendar cannot hold every number that the preference can.
constexpr std::uint64_t kLatestUnixSeconds = 253'402'300'799;

void WelcomeNewInstall() {
    SaveAppService::AddDiamand(kWelcomeDiamonds);
    Prefs().SetString(kFirstOpenTimeKey, std::to_string(UnixSeconds()));
    // The gift is on disk already; a run that ended before its mark was would be given it again.
    Prefs().Save();
}

}  // namespace

void AppDomain::OnCreated() {
    GetNode().Add<ADBackGroundManager>();
    Stage::Current().KeepAcrossScenes(GetNode());

    StartupFlags& flags = PerRun<StartupFlags>();
    // Read before the next line sets the mark; the other way round no run would count as the
    // first.
    flags.isFirstOpenApp = Prefs().GetInt(kFirstOpenKey) == 0;
    Prefs().SetInt(kFirstOpenKey, 1);

    SaveGameService::Init();
    PersistentImageCacheLimiter::Instance().EnsureWithinLimitAsync();

    if (flags.isFirstOpenApp) WelcomeNewInstall();
    // Comes after the welcome, which stores the time that is read here.
    const std::optional<Instant> installed = FirstOpenTime();
    // Compares calendar dates, not elapsed hours: an install at 23:50 UTC is past its first day at
    // 00:10. The first run counts in any case, even if the stored time cannot be read.
    flags.isFirstDay = flags.isFirstOpenApp || (installed && UtcDate(*installed) == UtcDate(Now()));

    if (auto* suite = FindProvided<ServiceSuite>()) Spawn(*this, StartServiceSuite(suite, this));
}

void AppDomain::OnQuit() {
    PersistentImageCacheLimiter::Instance().EnsureWithinLimit();
}

// The flag starts out true, so this also answers true before `OnCreated` has set it.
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
    // The whole text must be a number: an empty text, a minus sign or trailing characters as in
    // "12x" give none, and so does a number beyond the calendar's range.
    if (error != std::errc{} || stop != end || seconds > kLatestUnixSeconds) return std::nullopt;
    return Instant(std::chrono::seconds(seconds));
}

}  // namespace mosaria
