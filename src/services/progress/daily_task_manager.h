#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/event.h"
#include "services/progress/daily_task_records.h"

namespace mosaria {

/// A set of tasks.
struct DailyTaskConfig {
    std::vector<TaskConfigData> dailyTasks;

    /// The first with that id, or null.
    const TaskConfigData* GetTaskConfig(std::string_view taskId) const;
};

/// The day's tasks and their progress, which is stored at every change. They start again at the first use in a run
/// on another local day; a run that lasts past midnight keeps the day on which it began.
class DailyTaskManager {
public:
    static DailyTaskManager& Instance();
    DailyTaskManager();

    Event<> OnTaskProgressUpdated;
    Event<const TaskReward&> OnRewardGranted;

    /// Adds a task, or replaces the one with its id. It counts from the next LoadProgress or reset on.
    void RegisterTask(TaskConfigData taskConfig);
    /// Advances every task of that type that is still in progress.
    void UpdateTaskProgress(TaskType taskType, int amount = 1);

    /// In the order of registration.
    std::vector<TaskProgressData> GetAllTaskProgress() const { return taskProgress_; }
    std::vector<TaskProgressData> CloneAllTaskProgress() const { return taskProgress_; }
    /// Both give null for an unknown id.
    const TaskProgressData* GetTaskProgress(std::string_view taskId) const;
    const TaskConfigData* GetTaskConfig(std::string_view taskId) const;
    /// One step for each task that has advanced since the copy was taken.
    std::vector<TaskAnimationData> BuildAnimationData(const std::vector<TaskProgressData>& beforeProgressList) const;
    /// The time to the next local midnight, as "07:05:09".
    static std::string GetDailyResetCountdownText();

    /// Grants the rewards of a completed task, once.
    bool ClaimReward(std::string_view taskId);
    void GrantReward(const TaskReward& reward) const { OnRewardGranted.Raise(reward); }
    /// True once a day, when every task is done.
    bool ClaimAllCompletedRewards();
    static bool HasClaimedDailyReward();
    static void MarkDailyRewardClaimed();

    static void SaveTaskProgress(const TaskProgressData& progress);
    void LoadProgress();
    void CheckDailyReset();
    void ResetAllTasks();

private:
    void RegisterDefaultTasks();

    DailyTaskConfig registeredTasks_;
    std::vector<TaskProgressData> taskProgress_;
};

}  // namespace mosaria
