/*
 * Fills the daily task rows from DailyTaskManager and keeps them current while the popup is shown.
 * Each refresh looks up a task by its type and passes its config and progress record to a
 * DailyTaskItem, which draws the bar and either the count or the done mark. Progress updates
 * redraw the rows, while a routine redraws the countdown each second.
 */
#include "menu_pages/daily_tasks/daily_task_popup.h"

#include <algorithm>

#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "services/progress/daily_task_manager.h"
#include "ui_framework/messaging/event_queue_manager.h"

namespace mosaria {
namespace {

// What a row counts up to when its task is not registered.
constexpr int kDailyPuzzlesTarget = 1;
constexpr int kLargePuzzlesTarget = 2;
constexpr int kPiecesTarget = 100;

}  // namespace

void DailyTaskItem::SetUI(int currentValue, int targetValue, bool isCompleted) {
    progressSP->SetValue(ShareOfTarget(currentValue, targetValue));
    SetCount(currentValue, targetValue, isCompleted);
}

void DailyTaskItem::SetUI(const TaskConfigData* taskConfig, const TaskProgressData* progressData) {
    if (!taskConfig) return;
    // Whether the task is done comes from the record, not from comparing the count with the
    // target.
    SetUI(progressData ? progressData->currentValue : 0, taskConfig->targetValue,
          progressData && progressData->IsDone());
}

void DailyTaskItem::SetCount(int currentValue, int targetValue, bool isCompleted) {
    // The same floor of 1 as in ShareOfTarget, so that the text and the bar agree for a target of
    // 0.
    const int target = std::max(targetValue, 1);
    // Progress beyond the target is cut off: 130 of 100 reads 100/100.
    num->SetText(isCompleted ? "" : std::to_string(std::clamp(currentValue, 0, target)));
    targetText->SetText('/' + std::to_string(target));
    num->GetNode().SetActive(!isCompleted);
    targetText->GetNode().SetActive(!isCompleted);
    completeObj->SetActive(isCompleted);
}

float DailyTaskItem::ShareOfTarget(int currentValue, int targetValue) {
    // The floor of 1 prevents a division by zero; 3 of 4 gives 0.75, and 5 of 4 is clamped to 1.
    return Clamp01(static_cast<float>(currentValue) / static_cast<float>(std::max(targetValue, 1)));
}

void DailyTaskPopup::Open(OpenDataPtr openData) {
    PopupMenu::Open(std::move(openData));
    RefreshUI();
    RefreshCountdown();
}

void DailyTaskPopup::OnShown() {
    // Held by whileShown_, which OnHidden resets, so a hidden popup no longer redraws its rows on
    // updates.
    DailyTaskManager::Instance().OnTaskProgressUpdated.Subscribe(whileShown_, [this] { RefreshUI(); });
    StartRoutine(CountDown());
}

Routine DailyTaskPopup::CountDown() {
    while (true) {
        RefreshCountdown();
        co_await Seconds(1);
    }
}

void DailyTaskPopup::RefreshCountdown() {
    countdownText->SetText(DailyTaskManager::GetDailyResetCountdownText());
}

void DailyTaskPopup::RefreshUI() {
    RefreshTaskItem(dailyCompleteItem, TaskType::CompletePuzzle_Daily, kDailyPuzzlesTarget);
    RefreshTaskItem(puzzle100CompleteItem, TaskType::CompletePuzzle_100, kLargePuzzlesTarget);
    RefreshTaskItem(puzzleOnBoardItem, TaskType::OnBoardPuzzle, kPiecesTarget);
}

void DailyTaskPopup::RefreshTaskItem(DailyTaskItem* item, TaskType taskType, int fallbackTarget) {
    if (!item) return;
    // A task that is not found shows as 0 of the fallback target instead of keeping old values.
    if (const TaskConfigData* task = GetTaskConfigByType(taskType))
        item->SetUI(task, DailyTaskManager::Instance().GetTaskProgress(task->taskId));
    else
        item->SetUI(0, fallbackTarget, false);
}

const TaskConfigData* DailyTaskPopup::GetTaskConfigByType(TaskType taskType) {
    const DailyTaskManager& tasks = DailyTaskManager::Instance();
    // The search runs over the progress records, so a task that has a config but no record is not
    // found. The first match wins.
    for (const TaskProgressData& progress : tasks.GetAllTaskProgress())
        if (const TaskConfigData* task = tasks.GetTaskConfig(progress.taskId); task && task->taskType == taskType)
            return task;
    return nullptr;
}

void DailyTaskPopup::CloseBtnClick() {
    EventQueueManager::Instence().ProcessNextEvent();
    CloseSelf(true, true);
}

}  // namespace mosaria
