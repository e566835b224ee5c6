#pragma once

#include <optional>
#include <string>

#include "platform/sdk/analytics_sink.h"

namespace mosaria {

namespace detail {

struct ParameterCollector {
    void operator()(const char* name, const std::string& text) { parameters.push_back({name, text}); }
    void operator()(const char* name, int number) { parameters.push_back({name, std::int64_t{number}}); }
    void operator()(const char* name, float number) { parameters.push_back({name, double{number}}); }
    void operator()(const char* name, const std::optional<std::string>& text) {
        if (text) (*this)(name, *text);
    }

    AnalyticsParameters parameters;
};

}  // namespace detail

/// One parameter for each field that `record` lists and that is not none, in order.
template <class Record>
AnalyticsParameters ToParameters(const Record& record) {
    detail::ParameterCollector collector;
    Record::Fields(record, collector);
    return std::move(collector.parameters);
}

/// Sends an event whether or not the service suite has come up, as revenue must never be dropped. Everything else
/// goes through AppAnalyticHandler.
void SendUngated(std::string_view eventName, const AnalyticsParameters& parameters);

}  // namespace mosaria
