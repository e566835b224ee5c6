#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace mosaria {

enum class TaskType : std::int32_t { CompletePuzzle_100 = 0, CompletePuzzle_Daily = 1, OnBoardPuzzle = 2 };

/// The values are stored.
enum class TaskStatus : std::int32_t { InProgress = 0, Completed = 1, Claimed = 2 };

struct TaskReward {
    std::string rewardType;
    int amount = 0;
};

struct TaskConfigData {
    std::string taskId;
    TaskType taskType = TaskType::CompletePuzzle_100;
    /// In English, which is also the key of its translations.
    std::string taskName;
    std::string taskDescription;
    int targetValue = 0;
    std::vector<TaskReward> rewards;
};

/// How far one task has come today. The names and the order of the fields are the stored format.
struct TaskProgressData {
    std::string taskId;
    int currentValue = 0;
    TaskStatus status = TaskStatus::InProgress;

    bool IsDone() const { return status == TaskStatus::Completed || status == TaskStatus::Claimed; }
    bool operator==(const TaskProgressData&) const = default;

    static void Fields(auto& self, auto& field) {
        field("taskId", self.taskId);
        field("currentValue", self.currentValue);
        field("status", self.status);
    }
};

/// One task's advance, as the game screen's toast shows it.
struct TaskAnimationData {
    std::string taskId;
    std::string taskName;
    int fromValue = 0;
    int toValue = 0;
    int targetValue = 0;
    bool isCompleted = false;

    bool operator==(const TaskAnimationData&) const = default;
};

}  // namespace mosaria
