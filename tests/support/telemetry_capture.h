#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "ads_analytics/analytics/attribution_event_token.h"
#include "ads_analytics/startup/app_domain.h"
#include "platform/core/run_state.h"
#include "platform/sdk/analytics_sink.h"
#include "platform/sdk/attribution_sink.h"

namespace mosaria {

/// Keeps what the running application sends to the analytics and the attribution.
class TelemetryCapture final : public AnalyticsSink, public AttributionSink {
public:
    /// Becomes both services of this run, with the suite up. Gone when the run ends.
    static TelemetryCapture& Install() {
        const auto capture = std::make_shared<TelemetryCapture>();
        Provide<AnalyticsSink>(capture);
        Provide<AttributionSink>(capture);
        PerRun<StartupFlags>().isServiceSuiteInitialized = true;
        return *capture;
    }

    /// How often the event of that name was sent.
    int Count(std::string_view eventName) const { return static_cast<int>(std::ranges::count(names, eventName)); }
    int Count(NamedToken token) const {
        return static_cast<int>(std::ranges::count(attributed, token.Value(), &AttributionEvent::token));
    }
    /// The events since the last call, each as `name key="text" key=1 key=1.50`.
    std::vector<std::string> TakeLines() { return std::exchange(lines_, {}); }

    std::vector<std::string> names;
    std::vector<AttributionEvent> attributed;
    std::vector<AdEarnings> earnings;

private:
    static std::string Describe(const std::string& text) { return '"' + text + '"'; }
    static std::string Describe(std::int64_t number) { return std::to_string(number); }
    static std::string Describe(double number) { return fmt::format("{:.2f}", number); }

    void Send(std::string_view eventName, const AnalyticsParameters& parameters) override {
        std::string line = names.emplace_back(eventName);
        for (const auto& [name, value] : parameters)
            if (!name.empty()) line += " " + name + "=" + std::visit([](const auto& v) { return Describe(v); }, value);
        lines_.push_back(std::move(line));
    }
    void Send(const AttributionEvent& event) override { attributed.push_back(event); }
    void Send(const AdEarnings& earned) override { earnings.push_back(earned); }

    std::vector<std::string> lines_;
};

}  // namespace mosaria
