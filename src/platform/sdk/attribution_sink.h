#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace mosaria {

/// Keys and values, in the order in which they are reported.
using CallbackParameters = std::vector<std::pair<std::string, std::string>>;

struct Money {
    double amount = 0;
    std::string currency;
};

struct AttributionEvent {
    std::string token;
    CallbackParameters parameters;
    std::optional<Money> revenue;
};

/// What one ad impression has earned, and where.
struct AdEarnings {
    std::string source;
    Money revenue;
    std::string network;
    std::string unit;
    std::string placement;
};

/// The service that is told of milestones, each under a token that it has issued. A run may have none: look for it
/// with FindProvided.
class AttributionSink {
public:
    virtual ~AttributionSink() = default;
    virtual void Send(const AttributionEvent& event) = 0;
    virtual void Send(const AdEarnings& earnings) = 0;
    /// Has the system ask the player for permission to track. A desktop has no such question.
    virtual void RequestTrackingAuthorization() {}
};

}  // namespace mosaria
