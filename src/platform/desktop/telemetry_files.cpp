/*
 * Turns each report into one JSON object and appends it as a line to the journal for its kind. The
 * Send overloads build the text through the shared Write helpers, and AddLine does the writing to
 * disk. A failed write loses that line and is not retried.
 */
#include "platform/desktop/telemetry_files.h"

#include "platform/core/log.h"
#include "platform/io/files.h"
#include "platform/io/json_value.h"

namespace mosaria {
namespace {

void Write(JsonText& json, const std::string& text) {
    json.String(text);
}

void Write(JsonText& json, std::int64_t number) {
    json.Integer(number);
}

void Write(JsonText& json, double number) {
    json.Number(number);
}

// The visitor calls Write again with the type that the variant holds, so a new alternative there
// needs an overload of its own here.
void Write(JsonText& json, const decltype(AnalyticsParameter::value)& value) {
    std::visit([&](const auto& held) { Write(json, held); }, value);
}

void WriteMember(JsonText& json, std::string_view key, const auto& value) {
    json.Key(key);
    Write(json, value);
}

// The "parameters" object is written even when it ends up empty, so a reader can count on the key.
void WriteParameters(JsonText& json, const auto& parameters) {
    json.Key("parameters");
    json.BeginObject();
    for (const auto& [name, value] : parameters)
        if (!name.empty()) WriteMember(json, name, value);
    json.EndObject();
}

// Adds two members to whichever object is open, so the caller must be between BeginObject and
// EndObject.
void WriteRevenue(JsonText& json, const Money& revenue) {
    WriteMember(json, "revenue", revenue.amount);
    WriteMember(json, "currency", revenue.currency);
}

}  // namespace

TelemetryFiles::TelemetryFiles(std::filesystem::path folder, std::uintmax_t fileLimit)
    : folder_(std::move(folder)), fileLimit_(fileLimit) {}

void TelemetryFiles::Send(std::string_view eventName, const AnalyticsParameters& parameters) {
    JsonText json;
    json.BeginObject();
    // A string_view does not turn into a std::string implicitly, hence the explicit copy for
    // Write.
    WriteMember(json, "name", std::string(eventName));
    WriteParameters(json, parameters);
    json.EndObject();
    AddLine("analytics.jsonl", json.Take());
}

void TelemetryFiles::Send(const AttributionEvent& event) {
    JsonText json;
    json.BeginObject();
    WriteMember(json, "token", event.token);
    WriteParameters(json, event.parameters);
    if (event.revenue) WriteRevenue(json, *event.revenue);
    json.EndObject();
    AddLine("attribution.jsonl", json.Take());
}

void TelemetryFiles::Send(const AdEarnings& earnings) {
    JsonText json;
    json.BeginObject();
    WriteMember(json, "source", earnings.source);
    WriteRevenue(json, earnings.revenue);
    WriteMember(json, "network", earnings.network);
    WriteMember(json, "unit", earnings.unit);
    WriteMember(json, "placement", earnings.placement);
    json.EndObject();
    AddLine("ad_earnings.jsonl", json.Take());
}

void TelemetryFiles::AddLine(std::string_view fileName, std::string line) {
    line += '\n';
    const Status added = AppendToJournal(folder_ / fileName, line, fileLimit_);
    // A full disk is worth one entry in the log, not one for every event.
    if (!added && !isFailing_) LogWarning("Telemetry is being dropped. {}", added.Error().message);
    // One success clears the flag, so a later run of failures is logged once again.
    isFailing_ = !added;
}

}  // namespace mosaria
