#pragma once

#include <optional>
#include <string>

#include "ads_analytics/analytics/attribution_event_token.h"
#include "platform/sdk/attribution_sink.h"

namespace mosaria {

/// Reports milestones to the attribution service, from the first frame on, whatever the state of the analytics. In a
/// run without that service it does nothing.
class AnalyticsAttribution {
public:
    /// `TrackEvent(AttributionEventToken::image_cover_show)`.
    static void TrackEvent(NamedToken token, CallbackParameters parameters = {});
    /// An empty token is a warning. A revenue goes along only with its currency.
    static void TrackEvent(std::string eventToken, CallbackParameters parameters = {},
                           std::optional<double> revenue = {}, std::string currency = {});
};

}  // namespace mosaria
