/*
 * Chooses where content comes from and provides the telemetry, service suite, consent and ads for
 * the run. With an empty `contentUrl` a content host is started in this process; otherwise the
 * given address is used and no host starts.
 */
#include "app/outside_services.h"

#include "ads_analytics/ads/house/house_ads.h"
#include "ads_analytics/ads/house/house_consent.h"
#include "app/launch_options.h"
#include "content_host/content_host.h"
#include "platform/core/run_state.h"
#include "platform/desktop/offline_suite.h"
#include "platform/desktop/telemetry_files.h"
#include "platform/io/files.h"
#include "platform/io/http.h"
#include "services/content/content_server.h"

namespace mosaria {
namespace {

/// Gives its address.
std::string StartContentHost() {
    // The clock was provided first, so it outlives the host's threads.
    const WallClock& clock = PerRun<WallClock>();
    const ContentHost& host = Provide(std::make_shared<ContentHost>([&clock] { return clock.Now(); }));
    // The origin that is returned holds no port, so the client has to be told which port the host
    // has in this run.
    HttpClient::Current().RouteToLoopback(std::string(kContentHostName), host.Port());
    return std::string(kContentHostOrigin);
}

void ProvideTelemetry() {
    // One shared object serves as both sinks, so analytics and attribution go to the same
    // telemetry folder.
    const auto files = std::make_shared<TelemetryFiles>(DataFolder() / "telemetry");
    Provide<AnalyticsSink>(files);
    Provide<AttributionSink>(files);
    Provide<ServiceSuite>(std::make_shared<OfflineSuite>());
}

}  // namespace

void ProvideOutsideServices(const LaunchOptions& options) {
    PerRun<ContentServer>().url = options.contentUrl.empty() ? StartContentHost() : options.contentUrl;
    ProvideTelemetry();
    Provide<ConsentPlatform>(std::make_shared<HouseConsent>());
    Provide<AdMediation>(std::make_shared<HouseAds>());
}

}  // namespace mosaria
