#pragma once

#include <cstdint>

namespace mosaria {

/// The two hours after the first finished puzzle in which every gain of diamonds counts twice. They end with the run.
class LuckyDoubleManager {
public:
    static LuckyDoubleManager& Instence();

    /// Unix seconds; 0 when it has never started.
    std::int64_t luckyDoubleStartTime = 0;

    bool HasLuckyDouble() const;

    /// Queues the notice, with which the two hours begin. False, and nothing, when it has been shown before.
    bool ShowLuckDoublePopup();
};

}  // namespace mosaria
