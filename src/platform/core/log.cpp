/*
 * Writes entries to standard error and passes them on to the registered listeners, all under one
 * mutex that registering and unregistering also take, so a listener may do neither from its
 * callback.
 */
#include "platform/core/log.h"

#include <mutex>
#include <vector>

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

namespace mosaria {
namespace {

// This sink does no locking of its own; the mutex held in Log keeps entries from mixing.
spdlog::logger MakeLogger() {
    spdlog::logger made("mosaria", std::make_shared<spdlog::sinks::stderr_sink_st>());
    made.set_pattern("%H:%M:%S.%e %l: %v");
    return made;
}

// The log belongs to the process: it is written before, between and after the runs of the application.
std::mutex mutex;
spdlog::logger logger = MakeLogger();
std::vector<LogListener*> listeners;

spdlog::level::level_enum ToLibraryLevel(LogLevel level) {
    // Indexed by LogLevel's numeric value, so the order must match that enum.
    constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    return kLevels[static_cast<int>(level)];
}

}  // namespace

void Log(LogLevel level, std::string_view text) {
    const std::scoped_lock lock(mutex);
    logger.log(ToLibraryLevel(level), spdlog::string_view_t(text.data(), text.size()));
    for (const LogListener* listener : listeners) listener->hear_(level, text);
}

void SetLogThreshold(LogLevel level) {
    logger.set_level(ToLibraryLevel(level));
}

LogListener::LogListener(std::function<void(LogLevel, std::string_view)> hear) : hear_(std::move(hear)) {
    const std::scoped_lock lock(mutex);
    listeners.push_back(this);
}

LogListener::~LogListener() {
    // Waits out an entry under way, so `hear_` is not destroyed during a call.
    const std::scoped_lock lock(mutex);
    std::erase(listeners, this);
}

}  // namespace mosaria
