/*
 * Keeps task definitions and progress records in two lists, matched by task id, and stores
 * progress changes in the preferences as JSON. Construction registers the tasks, loads their
 * progress and starts it afresh if the date has changed. Updates come in by task type and take a
 * record from InProgress to Completed; a claim takes it on to Claimed. Listeners hear of progress
 * through one event and of each granted reward through another.
 */
#include "services/progress/daily_task_manager.h"

#include <algorithm>

#include <fmt/core.h>

#include "platform/core/clock.h"
#include "platform/core/run_state.h"
#include "platform/io/json.h"
#include "platform/io/preferences.h"

namespace mosaria {
namespace {

constexpr std::string_view LAST_LOGIN_DATE_KEY = "DailyTask_LastLoginDate";
constexpr std::string_view TASK_PROGRESS_PREFIX = "DailyTask_Progress_";
constexpr std::string_view DAILY_REWARD_CLAIMED_KEY = "DailyTask_DailyRewardClaimed";

// The id becomes part of the key, as in "DailyTask_Progress_complete_puzzle_100", so a task whose
// id changes no longer finds its stored progress.
std::string ProgressKey(std::string_view taskId) {
    return std::string(TASK_PROGRESS_PREFIX).append(taskId);
}

// Points into the container itself, so callers can change the record in place. The pointer is good
// only until the container grows or is cleared.
auto* WithId(auto& records, std::string_view taskId) {
    const auto found = std::ranges::find_if(records, [&](const auto& record) { return record.taskId == taskId; });
    return found == records.end() ? nullptr : &*found;
}

}  // namespace

const TaskConfigData* DailyTaskConfig::GetTaskConfig(std::string_view taskId) const {
    return WithId(dailyTasks, taskId);
}

DailyTaskManager& DailyTaskManager::Instance() {
    return PerRun<DailyTaskManager>();
}

// The order matters: LoadProgress makes records only for registered tasks, and CheckDailyReset
// comes last so that a new day replaces what was loaded.
DailyTaskManager::DailyTaskManager() {
    RegisterDefaultTasks();
    LoadProgress();
    CheckDailyReset();
}

void DailyTaskManager::RegisterDefaultTasks() {
    RegisterTask({.taskId = "daily_complete_puzzle",
                  .taskType = TaskType::CompletePuzzle_Daily,
                  .taskName = "Complete Daily Puzzle",
                  .taskDescription = "Complete 1 daily puzzle",
                  .targetValue = 1,
                  .rewards = {{"Gem", 5}}});
    RegisterTask({.taskId = "complete_puzzle_100",
                  .taskType = TaskType::CompletePuzzle_100,
                  .taskName = "Complete 100-Piece Puzzles",
                  .taskDescription = "Complete 2 puzzles with 100 pieces",
                  .targetValue = 2,
                  .rewards = {{"Gem", 10}}});
    RegisterTask({.taskId = "onboard_puzzle_100",
                  .taskType = TaskType::OnBoardPuzzle,
                  .taskName = "Assemble 100 Pieces",
                  .taskDescription = "Place a total of 100 puzzle pieces",
                  .targetValue = 100,
                  .rewards = {{"Gem", 15}}});
}

// Replacing in place keeps the task's position. No progress record is made here, and
// UpdateTaskProgress skips a task that has none.
void DailyTaskManager::RegisterTask(TaskConfigData taskConfig) {
    if (taskConfig.taskId.empty()) return;
    if (TaskConfigData* registered = WithId(registeredTasks_.dailyTasks, taskConfig.taskId))
        *registered = std::move(taskConfig);
    else
        registeredTasks_.dailyTasks.push_back(std::move(taskConfig));
}

void DailyTaskManager::UpdateTaskProgress(TaskType taskType, int amount) {
    bool hasChanged = false;
    for (const TaskConfigData& task : registeredTasks_.dailyTasks) {
        TaskProgressData* progress = WithId(taskProgress_, task.taskId);
        if (task.taskType != taskType || !progress || progress->status != TaskStatus::InProgress) continue;
        // Subtracting from the target, rather than adding to the value, avoids overflow with a
        // large amount. With a target of 100 and an amount of 10, a value of 95 is at least 90 and
        // is set to exactly 100, while 80 becomes 90.
        if (progress->currentValue >= task.targetValue - amount) {
            progress->currentValue = task.targetValue;
            progress->status = TaskStatus::Completed;
        } else {
            progress->currentValue += amount;
        }
        SaveTaskProgress(*progress);
        hasChanged = true;
    }
    // Raised once, after all matching tasks are updated and saved, so a listener sees their final
    // state.
    if (hasChanged) OnTaskProgressUpdated.Raise();
}

const TaskProgressData* DailyTaskManager::GetTaskProgress(std::string_view taskId) const {
    return WithId(taskProgress_, taskId);
}

const TaskConfigData* DailyTaskManager::GetTaskConfig(std::string_view taskId) const {
    return registeredTasks_.GetTaskConfig(taskId);
}

std::vector<TaskAnimationData> DailyTaskManager::BuildAnimationData(
    const std::vector<TaskProgressData>& beforeProgressList) const {
    std::vector<TaskAnimationData> steps;
    for (const TaskProgressData& before : beforeProgressList) {
        const TaskConfigData* task = GetTaskConfig(before.taskId);
        const TaskProgressData* now = GetTaskProgress(before.taskId);
        if (!task || !now) continue;
        // Both ends are held to the target. A task that was at 30 of 100 and is now complete gives
        // a step from 30 to 100; one that was already full gives none.
        const int from = std::max(0, std::min(before.currentValue, task->targetValue));
        const int to = std::min(now->currentValue, task->targetValue);
        if (from < to) steps.push_back({task->taskId, task->taskName, from, to, task->targetValue, now->IsDone()});
    }
    return steps;
}

std::string DailyTaskManager::GetDailyResetCountdownText() {
    using namespace std::chrono;
    const Instant now = Now();
    const Date tomorrow = sys_days(LocalDate(now)) + days(1);
    // If the local time cannot be parsed, the countdown reads 00:00:00.
    const Instant midnight = ParseLocalTime(FormatDate(tomorrow) + " 00:00:00").value_or(now);
    const hh_mm_ss left(std::max(floor<seconds>(midnight - now), seconds(0)));
    return fmt::format("{:02}:{:02}:{:02}", left.hours().count(), left.minutes().count(), left.seconds().count());
}

bool DailyTaskManager::ClaimReward(std::string_view taskId) {
    TaskProgressData* progress = WithId(taskProgress_, taskId);
    const TaskConfigData* task = GetTaskConfig(taskId);
    // An unfinished task and one already claimed are both refused, so a later call does not grant
    // the rewards again.
    if (!task || !progress || progress->status != TaskStatus::Completed) return false;
    for (const TaskReward& reward : task->rewards) GrantReward(reward);
    progress->status = TaskStatus::Claimed;
    SaveTaskProgress(*progress);
    OnTaskProgressUpdated.Raise();
    return true;
}

bool DailyTaskManager::ClaimAllCompletedRewards() {
    // A task counts as done whether or not its own reward has been claimed. The stored flag
    // refuses further calls until ResetAllTasks removes it.
    if (HasClaimedDailyReward() || !std::ranges::all_of(taskProgress_, &TaskProgressData::IsDone)) return false;
    MarkDailyRewardClaimed();
    return !taskProgress_.empty();
}

bool DailyTaskManager::HasClaimedDailyReward() {
    return Prefs().GetInt(DAILY_REWARD_CLAIMED_KEY) == 1;
}

void DailyTaskManager::MarkDailyRewardClaimed() {
    Prefs().SetInt(DAILY_REWARD_CLAIMED_KEY, 1);
    Prefs().Save();
}

void DailyTaskManager::SaveTaskProgress(const TaskProgressData& progress) {
    Prefs().SetString(ProgressKey(progress.taskId), ToJson(progress, JsonForm::Exact));
    Prefs().Save();
}

void DailyTaskManager::LoadProgress() {
    taskProgress_.clear();
    for (const TaskConfigData& task : registeredTasks_.dailyTasks) {
        const auto stored = FromJson<TaskProgressData>(Prefs().GetString(ProgressKey(task.taskId)), JsonForm::Exact);
        // A missing or unreadable record becomes zero progress. The id comes from the definition
        // either way, since a default record has none and lookups go by it.
        taskProgress_.emplace_back(stored ? *stored : TaskProgressData{}).taskId = task.taskId;
    }
}

void DailyTaskManager::CheckDailyReset() {
    const std::string today = FormatDate(Today());
    const std::string lastSeen = Prefs().GetString(LAST_LOGIN_DATE_KEY);
    if (lastSeen == today) return;
    // With no stored date there is no earlier day to end, so the loaded progress stays. The date
    // is written after the reset, so a run that stops in between resets again at the next start.
    if (!lastSeen.empty()) ResetAllTasks();
    Prefs().SetString(LAST_LOGIN_DATE_KEY, today);
    Prefs().Save();
}

// Each blank record is saved at once, or the next LoadProgress would bring the old progress back.
void DailyTaskManager::ResetAllTasks() {
    taskProgress_.clear();
    Prefs().Remove(DAILY_REWARD_CLAIMED_KEY);
    for (const TaskConfigData& task : registeredTasks_.dailyTasks)
        SaveTaskProgress(taskProgress_.emplace_back(TaskProgressData{.taskId = task.taskId}));
}

}  // namespace mosaria
