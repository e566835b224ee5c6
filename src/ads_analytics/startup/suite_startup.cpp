/*
 * Starts the service suite in stages, each waiting for the one before: an availability check,
 * crash reporting and the flag that marks the suite as initialized, two launch events, the
 * subscriptions, and last the remote values. A failed check ends the sequence before any of the
 * later stages. A separate routine fetches and activates the remote values on demand.
 */
#include "ads_analytics/startup/suite_startup.h"

#include <date/date.h>
#include <fmt/format.h>

#include "ads_analytics/analytics/app_analytic_handler.h"
#include "ads_analytics/startup/app_domain.h"
#include "platform/core/log.h"
#include "platform/core/run_state.h"
#include "platform/sdk/service_suite.h"

namespace mosaria {
namespace {

constexpr const char* kTestKey = "RemoteConfigTest";
constexpr float kTestDefault = 0.65f;
constexpr const char* kCollectionUnlockKey = "CollectionUnlockNum";

// Both ways of failing, an error status and a thrown std::exception, end as one log entry and
// false, so the caller has a single case to handle.
Task<bool> IsAvailable(ServiceSuite* suite) {
    try {
        const Status status = co_await suite->CheckAvailability();
        if (status) co_return true;
        LogError("The service suite is not available: {}", status.Error().message);
    } catch (const std::exception& failure) {
        LogError("The service suite failed to start: {}", failure.what());
    }
    co_return false;
}

Routine ActivateUpdate(RemoteConfig* config) {
    co_await config->Activate();
    LogInfo("RemoteConfig success finished.");
}

void FollowNotifications(ServiceSuite& suite, const Owner& owner) {
    suite.messageReceived.Subscribe(
        owner, [](const std::string& sender) { LogInfo("Received a new message from: {}", sender); });

    RemoteConfig& config = suite.Config();
    // The lambda holds references to the config and the owner, so both must live as long as
    // updates can arrive. A plain callback cannot co_await, which is why the activation is spawned
    // as a routine of its own.
    config.updated.Subscribe(owner, [&config, &owner](const std::vector<std::string>& keys) {
        LogInfo("RemoteConfig Updated keys: {}", fmt::join(keys, ", "));
        Spawn(owner, ActivateUpdate(&config));
    });
    config.updateFailed.Subscribe(owner,
                                  [](int code) { LogInfo("RemoteConfig Error occurred while listening: {}", code); });
}

Routine InitializeRemoteConfig(RemoteConfig* config) {
    LogInfo("RemoteConfig InitializeRemoteConfig 00...");
    const RemoteConfig::Values defaults{{kTestKey, kTestDefault}};
    // The defaults go in before the fetch, so the test key has 0.65 to fall back on if the fetch
    // brings no value for it.
    co_await config->SetDefaults(defaults);
    LogInfo("RemoteConfig InitializeRemoteConfig 11...");
    co_await config->FetchAndActivate();
    LogInfo("RemoteConfig initialized...");
    LogInfo("RemoteConfig initialized..remoteConfigTest: {}", static_cast<float>(config->Number(kTestKey)));
    LogInfo("RemoteConfig initialized...CollectionUnlockNum: {}", config->Integer(kCollectionUnlockKey));
}

}  // namespace

Routine StartServiceSuite(ServiceSuite* suite, const Owner* owner) {
    const bool isAvailable = co_await IsAvailable(suite);
    if (!isAvailable) co_return;

    suite->ReportUncaughtExceptionsAsFatal();
    // The flag is set before the two events below are logged, as events are let through only once
    // the suite is up.
    PerRun<StartupFlags>().isServiceSuiteInitialized = true;
    AppAnalyticHandler::LogEvent(AppAnalyticEventName::app_launch_screen_show);
    AppAnalyticHandler::LogEvent(AppAnalyticEventName::sdk_init_complete);
    FollowNotifications(*suite, *owner);

    LogInfo("Setting the service suite up");
    co_await InitializeRemoteConfig(&suite->Config());
}

Routine FetchRemoteConfigNow(RemoteConfig* config) {
    LogInfo("RemoteConfig Fetching data...");
    const Result<Instant> fetched = co_await config->Fetch(std::chrono::seconds::zero());
    LogInfo("RemoteConfig Fetching FetchComplete 00...");
    // A fetch that is still running gets its own log entry, apart from real failures. Both cases
    // return before Activate, so this routine leaves the values in use as they were.
    if (!fetched && fetched.Error().code == std::errc::operation_in_progress) {
        LogError("RemoteConfig Retrieval hasn't finished.");
        co_return;
    }
    LogInfo("RemoteConfig Fetching FetchComplete 11...");
    if (!fetched) {
        LogError("RemoteConfig FetchComplete was unsuccessful\nLastFetchStatus: {}", fetched.Error().message);
        co_return;
    }
    LogInfo("RemoteConfig Fetching FetchComplete 22...");
    co_await config->Activate();
    LogInfo("RemoteConfig Remote data loaded and ready for use. Last fetch time {}.",
            date::format("%F %T", std::chrono::floor<std::chrono::seconds>(*fetched)));
}

}  // namespace mosaria
