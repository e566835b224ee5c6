/*
 * Reports a cover to the analytics with its picture, and to the attribution as a bare token, which
 * goes out even for an item that the analytics skips.
 */
#include "ads_analytics/analytics/cover_events.h"

#include "ads_analytics/analytics/analytics_attribution.h"
#include "ads_analytics/analytics/app_analytic_handler.h"

namespace mosaria {

void ReportCoverShown(const BasePictureItemViewData& item) {
    AppAnalyticHandler::LogEventAnalyticJigsaw(AppAnalyticEventName::image_cover_show, item);
    AnalyticsAttribution::TrackEvent(AttributionEventToken::image_cover_show);
}

// Makes two analytics events, the second of which is limited per install.
void ReportCoverClicked(const BasePictureItemViewData& item) {
    AppAnalyticHandler::LogEventAnalyticJigsaw(AppAnalyticEventName::image_cover_click, item);
    AppAnalyticHandler::LogEventClickPicture(item);
    AnalyticsAttribution::TrackEvent(AttributionEventToken::image_cover_click);
}

}  // namespace mosaria
