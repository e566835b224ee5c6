/*
 * Passes the earnings of one ad impression on to three receivers in turn: an analytics event, the
 * revenue tracker and, if one is provided, the attribution sink. They get the same amount in US
 * dollars and the same platform name, which is read once from the mediation. An exception from one
 * receiver ends the report, so those after it are not called.
 */
#include "ads_analytics/ads/ad_revenue.h"

#include "ads_analytics/analytics/ad_revenue_tracker.h"
#include "ads_analytics/analytics/analytics_parameters.h"
#include "platform/core/run_state.h"
#include "platform/sdk/ad_mediation.h"
#include "platform/sdk/attribution_sink.h"

namespace mosaria {
namespace {

constexpr const char* kCurrency = "USD";

std::string UpperCased(std::string text) {
    // Changes only the letters a to z and does not depend on the locale: "banner" becomes
    // "BANNER", and digits, signs and other bytes stay.
    for (char& letter : text)
        if (letter >= 'a' && letter <= 'z') letter = static_cast<char>(letter - 'a' + 'A');
    return text;
}

}  // namespace

void ReportAdRevenue(const AdImpression& impression) {
    try {
        const std::string platform = PerRun<AdMediation>().Name();
        SendUngated("ad_impression", {{"ad_platform", platform},
                                      {"ad_source", impression.network},
                                      {"ad_unit_name", impression.unitId},
                                      {"ad_format", impression.format},
                                      {"value", impression.revenueUsd},
                                      {"currency", kCurrency}});
        // The tracker gets the format in capitals, while the event above carries it as the
        // mediation gave it.
        AdRevenueTracker::HandleAdRevenue(impression.revenueUsd, platform, UpperCased(impression.format), "",
                                          impression.networkPlacement, impression.creativeId);
        // The sink is optional; without one the first two reports still go out.
        if (auto* attribution = FindProvided<AttributionSink>())
            attribution->Send(AdEarnings{platform,
                                         {impression.revenueUsd, kCurrency},
                                         impression.network,
                                         impression.unitId,
                                         impression.placement});
    } catch (const std::exception&) {
        // The ad goes on whatever becomes of its report, and the message could hold a unit id.
    }
}

}  // namespace mosaria
