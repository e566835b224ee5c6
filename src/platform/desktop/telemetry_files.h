#pragma once

#include <cstdint>
#include <filesystem>

#include "platform/sdk/analytics_sink.h"
#include "platform/sdk/attribution_sink.h"

namespace mosaria {

/// Stands in for the analytics and the attribution, so that nothing leaves the machine: each report becomes one line
/// of JSON in analytics.jsonl, attribution.jsonl or ad_earnings.jsonl.
class TelemetryFiles final : public AnalyticsSink, public AttributionSink {
public:
    static constexpr std::uintmax_t kDefaultLimit = 1 << 20;

    /// A file that would outgrow `fileLimit` bytes is renamed to end in ".old", in place of the one before it.
    explicit TelemetryFiles(std::filesystem::path folder, std::uintmax_t fileLimit = kDefaultLimit);

    /// A parameter without a name is left out.
    void Send(std::string_view eventName, const AnalyticsParameters& parameters) override;
    void Send(const AttributionEvent& event) override;
    void Send(const AdEarnings& earnings) override;

private:
    void AddLine(std::string_view fileName, std::string line);

    std::filesystem::path folder_;
    std::uintmax_t fileLimit_;
    bool isFailing_ = false;
};

}  // namespace mosaria
