#pragma once

#include <functional>
#include <vector>

#include "platform/scene/node.h"
#include "platform/tween/tween.h"
#include "services/progress/daily_task_records.h"

namespace mosaria {

class DailyTaskItem;
class Group;
class Text;

/// A card that drops in from the top of the game screen, shows one task advancing, and leaves. It takes no touches.
class DailyTaskGamePanelItem : public Component {
public:
    Text* tital = nullptr;
    DailyTaskItem* progress = nullptr;
    Group* canvasGroup = nullptr;

    /// Anchored positions of its node.
    Vec2 hiddenPosition{0, 220};
    Vec2 visiblePosition{0, 0};
    float slideDuration = 0.3f;
    float progressDuration = 0.45f;
    float stayDuration = 0.35f;

    /// Cuts short the step that is playing, whose `onComplete` is then never called.
    void Play(const TaskAnimationData& animationData, std::function<void()> onComplete);
    void SetHiddenImmediate();

private:
    void OnCreated() override { SetHiddenImmediate(); }
    Tween AnimateProgress(const TaskAnimationData& animationData);

    Tween currentSequence_;
};

/// Plays the toast once for each of several tasks.
class DailyTaskGamePanelQueue : public Component {
public:
    /// May be null.
    DailyTaskGamePanelItem* taskItem = nullptr;

    /// Takes the place of a queue that is playing.
    void PlayQueue(std::vector<TaskAnimationData> animationDataList, std::function<void()> onComplete);
    /// Hides the toast at once; the queue's `onComplete` is not called.
    void StopQueue();

private:
    void PlayFrom(std::size_t index);

    std::vector<TaskAnimationData> steps_;
    std::function<void()> onComplete_;
};

/// Covers its parent.
void BuildDailyTaskToast(Node& root);

}  // namespace mosaria
