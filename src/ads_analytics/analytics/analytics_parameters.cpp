/*
 * Hands events straight to the run's analytics sink, and does nothing without one.
 */
#include "ads_analytics/analytics/analytics_parameters.h"

#include "platform/core/run_state.h"

namespace mosaria {

void SendUngated(std::string_view eventName, const AnalyticsParameters& parameters) {
    if (auto* sink = FindProvided<AnalyticsSink>()) sink->Send(eventName, parameters);
}

}  // namespace mosaria
