#pragma once

#include <functional>
#include <string_view>

#include <fmt/core.h>

namespace mosaria {

enum class LogLevel { Info, Warning, Error };

/// Writes one entry to standard error. Safe on any thread, with or without a running application.
void Log(LogLevel level, std::string_view text);

template <class... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
    Log(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
    Log(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
    Log(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Entries below `level` stay off standard error; listeners still hear them.
void SetLogThreshold(LogLevel level);

/// Hears every entry for as long as it exists, on the thread that logs, one entry at a time. It must not log.
class LogListener {
public:
    explicit LogListener(std::function<void(LogLevel, std::string_view)> hear);
    ~LogListener();
    LogListener(const LogListener&) = delete;
    LogListener& operator=(const LogListener&) = delete;

private:
    friend void Log(LogLevel, std::string_view);
    std::function<void(LogLevel, std::string_view)> hear_;
};

}  // namespace mosaria
