#pragma once

#include <chrono>
#include <cstdint>

namespace mosaria {

/// Measures real time from its making, for the log. Nothing that the game does may depend on it.
class Stopwatch {
public:
    std::int64_t ElapsedMilliseconds() const {
        return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start_).count();
    }

private:
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

}  // namespace mosaria
