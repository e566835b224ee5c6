/*
 * Gathers log entries through a listener and hands out copies or counts, with one mutex guarding
 * the list between logging and reading.
 */
#include "support/log_capture.h"

#include <algorithm>

namespace mosaria {

// `listener_` is declared last, so the mutex and the list exist before it can call back and
// outlive it.
LogCapture::LogCapture()
    : listener_([this](LogLevel level, std::string_view text) {
          const std::scoped_lock lock(mutex_);
          entries_.emplace_back(level, text);
      }) {
    SetLogThreshold(LogLevel::Warning);
}

std::vector<std::string> LogCapture::Entries(LogLevel level) const {
    const std::scoped_lock lock(mutex_);
    std::vector<std::string> texts;
    for (const auto& [entryLevel, text] : entries_)
        if (entryLevel == level) texts.push_back(text);
    return texts;
}

int LogCapture::Count(std::string_view text) const {
    const std::scoped_lock lock(mutex_);
    return static_cast<int>(
        std::ranges::count_if(entries_, [text](const auto& entry) { return entry.second.find(text) != text.npos; }));
}

}  // namespace mosaria
