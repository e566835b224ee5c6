#pragma once

#include "services/progress/daily_task_records.h"
#include "ui_framework/menu/popup_menu.h"

namespace mosaria {

class Slider;
class Text;

/// One task's progress: a bar, and a count that gives way to a mark when the task is done.
class DailyTaskItem : public Component {
public:
    Slider* progressSP = nullptr;
    Text* num = nullptr;
    Text* targetText = nullptr;
    Node* completeObj = nullptr;

    void SetUI(int currentValue, int targetValue, bool isCompleted);
    /// Does nothing without a task; without a record the task has not been started.
    void SetUI(const TaskConfigData* taskConfig, const TaskProgressData* progressData);
    /// The count and the mark alone.
    void SetCount(int currentValue, int targetValue, bool isCompleted);

    /// From 0 to 1.
    static float ShareOfTarget(int currentValue, int targetValue);
};

/// The day's tasks, and the time until there are new ones. Closing it continues the popup queue.
class DailyTaskPopup : public PopupMenu {
public:
    Text* countdownText = nullptr;
    DailyTaskItem* dailyCompleteItem = nullptr;
    DailyTaskItem* puzzle100CompleteItem = nullptr;
    DailyTaskItem* puzzleOnBoardItem = nullptr;

    void Open(OpenDataPtr openData) override;
    void OnClickCloseButton() override { CloseBtnClick(); }
    void CloseBtnClick();

    void RefreshUI();
    void RefreshCountdown();

private:
    void OnShown() override;
    void OnHidden() override { whileShown_.Reset(); }

    Routine CountDown();
    static void RefreshTaskItem(DailyTaskItem* item, TaskType taskType, int fallbackTarget);
    /// Null when no task is of that type.
    static const TaskConfigData* GetTaskConfigByType(TaskType taskType);

    Scope whileShown_;
};

void BuildDailyTaskPopup(Node& root);
/// Along the bottom of `parent`.
DailyTaskItem& AddDailyTaskItem(Node& parent);

}  // namespace mosaria
