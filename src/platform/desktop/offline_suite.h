#pragma once

#include <exception>

#include "platform/sdk/service_suite.h"

namespace mosaria {

/// Stands in for the service suite without a network: no message or update ever arrives, remote values are their
/// defaults, and a crash is reported to the run's AnalyticsSink.
class OfflineSuite final : public ServiceSuite, private RemoteConfig {
public:
    ~OfflineSuite() override;

    Task<Status> CheckAvailability() override;
    void ReportUncaughtExceptionsAsFatal() override;
    RemoteConfig& Config() override { return *this; }

private:
    Routine SetDefaults(Values defaults) override;
    Task<Result<Instant>> Fetch(std::chrono::seconds maxAge) override;
    Routine Activate() override;
    Routine FetchAndActivate() override;
    double Number(std::string_view key) const override;
    std::int64_t Integer(std::string_view key) const override;

    Values defaults_;
    std::terminate_handler formerHandler_ = nullptr;
};

}  // namespace mosaria
