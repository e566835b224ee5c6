#pragma once

#include "ads_analytics/analytics/app_analytic_handler.h"

// What entering and completing a journey level have in common.

namespace mosaria {

struct JourneyItemData;

/// A journey's first levels are free of interstitials.
bool IsJourneyPastAdFreeLevels();

using JourneyLevelEvent = decltype(&AppAnalyticHandler::LogEventTravelLevelEnter);
/// Sends the event about a level of the present journey; nothing when there is no journey.
void LogJourneyLevel(JourneyLevelEvent send, const JourneyItemData& item);

}  // namespace mosaria
