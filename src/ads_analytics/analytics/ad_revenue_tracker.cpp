/*
 * Sends each paid impression to the analytics, then adds it to a total in the preferences that
 * survives restarts. ReportThresholds compares that total with a fixed table and marks each
 * threshold it has sent under a key of its own. Total and marks are saved together at the end.
 */
#include "ads_analytics/analytics/ad_revenue_tracker.h"

#include "ads_analytics/analytics/analytics_parameters.h"
#include "platform/io/preferences.h"

namespace mosaria {
namespace {

struct Threshold {
    double usd;
    std::string_view eventName;
};

constexpr Threshold kThresholds[] = {{0.01, "ad_revenue_001"},
                                     {0.02, "ad_revenue_002"},
                                     {0.03, "ad_revenue_003"},
                                     {0.05, "ad_revenue_005"},
                                     {0.10, "ad_revenue_010"}};
constexpr std::string_view kTotalKey = "ad_revenue_total_value";
constexpr std::string_view kPrefixReported = "ad_revenue_reported_";

// Goes through the whole table, as one impression can pass several thresholds: a total that rises
// from 0.004 to 0.034 sends the events for 0.01, 0.02 and 0.03. The value sent is the total, not
// the threshold.
void ReportThresholds(double total) {
    for (const auto& [usd, eventName] : kThresholds) {
        // The event's name is part of the key, so renaming an event would make it go out again.
        const std::string reportedKey = std::string(kPrefixReported).append(eventName);
        if (total < usd || Prefs().GetInt(reportedKey) != 0) continue;
        SendUngated(eventName, {{"currency", "USD"}, {"value", total}});
        Prefs().SetInt(reportedKey, 1);
    }
}

}  // namespace

void AdRevenueTracker::HandleAdRevenue(double impressionRevenueUsd, const std::string& adPlatform,
                                       const std::string& adType, const std::string& campaign,
                                       const std::string& adgroup, const std::string& adName) {
    if (impressionRevenueUsd <= 0) return;
    SendUngated("ad_revenue", {{"currency", "USD"},
                               {"value", impressionRevenueUsd},
                               {"ad_platform", adPlatform},
                               {"ad_type", adType},
                               {"campaign", campaign},
                               {"adgroup", adgroup},
                               {"ad", adName}});

    const double total = Prefs().GetFloat(kTotalKey) + impressionRevenueUsd;
    Prefs().SetFloat(kTotalKey, static_cast<float>(total));
    ReportThresholds(total);
    Prefs().Save();
}

}  // namespace mosaria
