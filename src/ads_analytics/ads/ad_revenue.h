#pragma once

namespace mosaria {

struct AdImpression;

/// Tells the analytics, the revenue milestones and the attribution what an ad has earned. Never throws.
void ReportAdRevenue(const AdImpression& impression);

}  // namespace mosaria
