#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/journey_records.h"
#include "platform/core/clock.h"
#include "services/progress/daily_task_records.h"

namespace mosaria {

/// What a finished puzzle has earned.
struct PuzzleReward {
    int diamonds = 0;
    std::optional<JourneyAwardData> postcard;
};

/// The popups after a finished puzzle, which has been counted by now. A postcard is shown alone; otherwise the reward
/// comes first, then whichever are due of the lucky double, the rating prompt, the notification permission and the
/// collection gift.
namespace PostGameChain {

void Start(const PuzzleReward& reward);
/// For a player who is on the way back to the menu, which may start the queue itself.
void StartInMenu(const PuzzleReward& reward);

// The daily tasks' settlement. Each queues its popup when that is due.

void PlayDailyTaskSettlement(std::vector<TaskAnimationData> steps);
void OnFirstDailyTasksShow();
void OnAllDailyTasksCompletedAfterSettlement();

}  // namespace PostGameChain

/// The completions of one local day, stored as "2_20260131".
struct DayCount {
    int count = 0;
    std::string day;

    /// The count with one more completion `today`. A text of another day, or one that cannot be read, counts as none.
    static DayCount After(std::string_view stored, Date today);
    std::string ToText() const;
};

}  // namespace mosaria
