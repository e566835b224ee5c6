#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/clock.h"
#include "platform/core/event.h"
#include "platform/core/result.h"
#include "platform/core/task.h"

namespace mosaria {

/// Settings that can be changed from afar. Fetched values take effect only once they are activated.
class RemoteConfig {
public:
    using Values = std::map<std::string, double, std::less<>>;

    virtual ~RemoteConfig() = default;

    virtual Routine SetDefaults(Values defaults) = 0;
    /// Values fetched longer than `maxAge` ago are fetched again. Gives the time of the fetch (UTC), or a failure that
    /// names the fetch's status; its code is operation_in_progress when the fetch had not finished.
    virtual Task<Result<Instant>> Fetch(std::chrono::seconds maxAge) = 0;
    virtual Routine Activate() = 0;
    virtual Routine FetchAndActivate() = 0;

    /// Both give 0 for a key with neither a value nor a default.
    virtual double Number(std::string_view key) const = 0;
    virtual std::int64_t Integer(std::string_view key) const = 0;

    /// With the keys that have new values.
    Event<const std::vector<std::string>&> updated;
    /// With an error code.
    Event<int> updateFailed;
};

/// Crash reports, push messages and remote configuration, which come up together with the analytics. Everything is
/// answered and raised on the main thread.
class ServiceSuite {
public:
    virtual ~ServiceSuite() = default;

    /// Nothing else may be used until this has succeeded.
    virtual Task<Status> CheckAvailability() = 0;
    virtual void ReportUncaughtExceptionsAsFatal() = 0;
    virtual RemoteConfig& Config() = 0;

    /// With the sender.
    Event<const std::string&> messageReceived;
};

}  // namespace mosaria
