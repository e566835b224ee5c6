#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "platform/core/log.h"

namespace mosaria {

/// Keeps what is logged while it exists.
class LogCapture {
public:
    LogCapture();

    std::vector<std::string> Entries(LogLevel level) const;
    std::vector<std::string> Errors() const { return Entries(LogLevel::Error); }
    std::vector<std::string> Warnings() const { return Entries(LogLevel::Warning); }
    /// How many entries of any level contain `text`.
    int Count(std::string_view text) const;

private:
    mutable std::mutex mutex_;
    std::vector<std::pair<LogLevel, std::string>> entries_;
    LogListener listener_;
};

}  // namespace mosaria
