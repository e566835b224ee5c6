/*
 * Passes milestones to the run's attribution sink as AttributionEvent objects. The NamedToken
 * overload unwraps its value and calls the string one, so the check for an empty token covers
 * both.
 */
#include "ads_analytics/analytics/analytics_attribution.h"

#include "platform/core/log.h"
#include "platform/core/run_state.h"

namespace mosaria {

void AnalyticsAttribution::TrackEvent(NamedToken token, CallbackParameters parameters) {
    TrackEvent(token.Value(), std::move(parameters));
}

void AnalyticsAttribution::TrackEvent(std::string eventToken, CallbackParameters parameters,
                                      std::optional<double> revenue, std::string currency) {
    if (eventToken.empty()) {
        LogWarning("[AnalyticsAttribution] Event token is null or empty");
        return;
    }
    AttributionEvent event{std::move(eventToken), std::move(parameters)};
    // An amount without a currency is left off, but the event itself is still sent.
    if (revenue && !currency.empty()) event.revenue = Money{*revenue, std::move(currency)};
    if (auto* sink = FindProvided<AttributionSink>()) sink->Send(event);
}

}  // namespace mosaria
