#pragma once

#include <string>

namespace mosaria {

/// Reports every paid impression, adds it to the install's total, and reports each threshold of that total once.
class AdRevenueTracker {
public:
    /// An impression that earned nothing is ignored.
    static void HandleAdRevenue(double impressionRevenueUsd, const std::string& adPlatform, const std::string& adType,
                                const std::string& campaign, const std::string& adgroup, const std::string& adName);
};

}  // namespace mosaria
