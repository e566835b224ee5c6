/*
 * Serves settings from local defaults alone: SetDefaults replaces them, Number and Integer read
 * them, and fetching or activating leaves them as they are. Separately, it can install a
 * process-wide terminate handler that logs the cause, tries to send it to analytics and aborts;
 * the destructor puts the former handler back.
 */
#include "platform/desktop/offline_suite.h"

#include <cstdlib>

#include "platform/core/log.h"
#include "platform/core/routine.h"
#include "platform/core/run_state.h"
#include "platform/sdk/analytics_sink.h"

namespace mosaria {
namespace {

std::string DescribeCurrentException() {
    try {
        // Rethrowing lets the catch clauses sort the exception by type. When the process is ending
        // without an exception the pointer is null, and the cause stays unknown.
        if (const std::exception_ptr uncaught = std::current_exception()) std::rethrow_exception(uncaught);
    } catch (const std::exception& failure) {
        return failure.what();
    } catch (...) {
        // Nothing can be learnt from it.
    }
    return "unknown cause";
}

[[noreturn]] void ReportAndAbort() {
    const std::string cause = DescribeCurrentException();
    // Logged before sending, as PerRun throws on a thread without a run.
    LogError("Fatal: {}", cause);
    try {
        PerRun<AnalyticsSink>().Send("app_crash", {{"cause", cause}});
    } catch (const std::exception&) {
        // A worker cannot reach the run's state; the log has the cause.
    }
    std::abort();
}

}  // namespace

OfflineSuite::~OfflineSuite() {
    if (formerHandler_) std::set_terminate(formerHandler_);
}

Task<Status> OfflineSuite::CheckAvailability() {
    co_await NextFrame();
    co_return Status{};
}

void OfflineSuite::ReportUncaughtExceptionsAsFatal() {
    // A second call must not install again, or ReportAndAbort would be saved as its own
    // predecessor.
    if (!formerHandler_) formerHandler_ = std::set_terminate(ReportAndAbort);
}

// Being a coroutine, it stores nothing until it is awaited or spawned. From then on the values
// count, without Activate.
Routine OfflineSuite::SetDefaults(Values defaults) {
    defaults_ = std::move(defaults);
    co_return;
}

Task<Result<Instant>> OfflineSuite::Fetch(std::chrono::seconds) {
    co_return Now();
}

Routine OfflineSuite::Activate() {
    co_return;
}

Routine OfflineSuite::FetchAndActivate() {
    co_return;
}

double OfflineSuite::Number(std::string_view key) const {
    const auto found = defaults_.find(key);
    return found == defaults_.end() ? 0 : found->second;
}

std::int64_t OfflineSuite::Integer(std::string_view key) const {
    // The cast drops the fraction: 2.9 gives 2. An unknown key gives 0, as in Number.
    return static_cast<std::int64_t>(Number(key));
}

}  // namespace mosaria
