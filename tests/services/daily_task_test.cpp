/*
 * Feeds progress to the daily tasks by task type, reads it back by task id and claims the rewards.
 * Every test creates a TestApp before it touches the manager, which all of them reach as one
 * shared instance. Restart begins a new run, so what is read after it has outlived the previous
 * one.
 */
#include <gmock/gmock.h>

#include "platform/io/preferences.h"
#include "services/progress/daily_task_manager.h"
#include "support/test_app.h"

namespace mosaria {
namespace {

constexpr const char* kPiecesTask = "onboard_puzzle_100";

DailyTaskManager& Tasks() {
    return DailyTaskManager::Instance();
}

int PiecesCounted() {
    return Tasks().GetTaskProgress(kPiecesTask)->currentValue;
}

TEST(DailyTasks, ATaskStopsAtItsTargetAndIsClaimedOnce) {
    TestApp app;
    const Owner listener;
    int updates = 0;
    int gems = 0;
    Tasks().OnTaskProgressUpdated.Subscribe(listener, [&] { ++updates; });
    Tasks().OnRewardGranted.Subscribe(listener, [&](const TaskReward& reward) { gems += reward.amount; });

    Tasks().UpdateTaskProgress(TaskType::OnBoardPuzzle, 99);
    EXPECT_FALSE(Tasks().ClaimReward(kPiecesTask));
    // Copied at 99, so the animation step built from it later runs from 99 to 100.
    const auto before = Tasks().CloneAllTaskProgress();
    Tasks().UpdateTaskProgress(TaskType::OnBoardPuzzle, 5);
    // The call before already stopped at the target, 99 + 5 being stored as 100, so this one
    // announces nothing and the count of updates stays at 2.
    Tasks().UpdateTaskProgress(TaskType::OnBoardPuzzle, 1);
    EXPECT_EQ(updates, 2);
    EXPECT_EQ(Prefs().GetString("DailyTask_Progress_onboard_puzzle_100"),
              R"({"taskId":"onboard_puzzle_100","currentValue":100,"status":1})");
    const TaskAnimationData step{kPiecesTask, "Assemble 100 Pieces", 99, 100, 100, true};
    EXPECT_THAT(Tasks().BuildAnimationData(before), ::testing::ElementsAre(step));

    EXPECT_TRUE(Tasks().ClaimReward(kPiecesTask));
    EXPECT_FALSE(Tasks().ClaimReward(kPiecesTask));
    EXPECT_EQ(gems, 15);
}

TEST(DailyTasks, ProgressLastsUntilTheFirstRunOfAnotherDay) {
    TestApp app;
    Tasks().UpdateTaskProgress(TaskType::OnBoardPuzzle, 100);
    Tasks().UpdateTaskProgress(TaskType::CompletePuzzle_100, 2);
    EXPECT_FALSE(Tasks().ClaimAllCompletedRewards());
    // The claim for everything is refused until this last kind of task has progress too.
    Tasks().UpdateTaskProgress(TaskType::CompletePuzzle_Daily, 1);
    EXPECT_TRUE(Tasks().ClaimAllCompletedRewards());

    app.Restart();
    EXPECT_FALSE(Tasks().ClaimAllCompletedRewards());
    // A day that passes during a run resets nothing: the count stays 100 until the restart finds
    // another date.
    app->Clock().Advance(24 * 3600);
    EXPECT_EQ(PiecesCounted(), 100);
    app.Restart();
    EXPECT_EQ(PiecesCounted(), 0);
    EXPECT_FALSE(Tasks().HasClaimedDailyReward());
}

TEST(DailyTasks, UnreadableProgressCountsAsNone) {
    TestApp app;
    Prefs().SetString("DailyTask_Progress_onboard_puzzle_100", "{\"currentValue\":");
    Tasks().UpdateTaskProgress(TaskType::OnBoardPuzzle, 1);
    EXPECT_EQ(PiecesCounted(), 1);
}

TEST(DailyTasks, TheCountdownRunsToLocalMidnight) {
    TestApp app;
    const std::chrono::duration<double> wait = *ParseLocalTime("2026-06-20 23:59:30") - Now();
    app->Clock().Advance(wait.count());
    EXPECT_EQ(DailyTaskManager::GetDailyResetCountdownText(), "00:00:30");
    // From 30 seconds before midnight, 31 more end one second into the next day, which leaves
    // 23:59:59.
    app->Clock().Advance(31);
    EXPECT_EQ(DailyTaskManager::GetDailyResetCountdownText(), "23:59:59");
}

}  // namespace
}  // namespace mosaria
