#pragma once

#include <vector>

#include "platform/core/event.h"
#include "platform/core/run_state.h"
#include "services/progress/daily_task_records.h"

namespace mosaria {

/// Where the menu pages, which the game screen does not know, connect to it.
struct GameScreenHooks {
    static GameScreenHooks& Current() { return PerRun<GameScreenHooks>(); }

    // These three are raised by entries of the popup queue. The listener shows its popup, which continues the queue.

    Event<> OnRatingPromptDue;
    Event<> OnDailyTaskPopupDue;
    Event<const std::vector<TaskAnimationData>&> OnDailyTaskSettlementDue;

    /// The game screen has gone out of sight: whatever is shown over it is to stop.
    Event<> OnGamePanelHidden;
};

}  // namespace mosaria
