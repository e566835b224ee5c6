#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace mosaria {

struct AnalyticsParameter {
    std::string name;
    std::variant<std::string, std::int64_t, double> value;

    bool operator==(const AnalyticsParameter&) const = default;
};

using AnalyticsParameters = std::vector<AnalyticsParameter>;

/// The service that is told what the player does. A run may have none: look for it with FindProvided.
class AnalyticsSink {
public:
    virtual ~AnalyticsSink() = default;
    virtual void Send(std::string_view eventName, const AnalyticsParameters& parameters) = 0;
};

}  // namespace mosaria
