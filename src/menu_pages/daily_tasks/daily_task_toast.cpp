/*
 * Plays a list of task steps one after another on a single toast card. PlayQueue stores the steps
 * and starts the first; each Play slides the card in, runs the bar and count up, shows the result,
 * slides out and then calls back to start the next step. After the last step the queue's own
 * callback runs once. Stopping or replacing a queue drops that callback.
 */
#include "menu_pages/daily_tasks/daily_task_toast.h"

#include <cmath>

#include "localisation/localize.h"
#include "menu_pages/daily_tasks/daily_task_popup.h"
#include "platform/ui/group.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace mosaria {
namespace {

constexpr float kPauseBeforeProgress = 0.05f;

}  // namespace

void DailyTaskGamePanelItem::Play(const TaskAnimationData& animationData, std::function<void()> onComplete) {
    SetHiddenImmediate();
    tital->SetText(Localize(animationData.taskName));
    // Passed as not completed, so that the count is visible while it runs up, even for a step that
    // will end as done.
    progress->SetUI(animationData.fromValue, animationData.targetValue, false);
    canvasGroup->SetAlpha(1);

    // Copies the step, because the sequence runs this after Play has returned and must not depend
    // on the caller's reference.
    const auto showResult = [this, step = animationData] {
        progress->SetUI(step.toValue, step.targetValue, step.isCompleted || step.toValue >= step.targetValue);
    };
    // Hides the card before the callback, which may start the next step on this same card. In the
    // other order the hiding would stop that new step.
    const auto finish = [this, onComplete = std::move(onComplete)] {
        SetHiddenImmediate();
        if (onComplete) onComplete();
    };
    currentSequence_ =
        Sequence(*this)
            .Then(TweenAnchoredPosition(GetNode(), visiblePosition, slideDuration).SetEase(Ease::OutCubic))
            .Pause(kPauseBeforeProgress)
            .Then(AnimateProgress(animationData))
            .Call(showResult)
            .Pause(stayDuration)
            .Then(TweenAnchoredPosition(GetNode(), hiddenPosition, slideDuration).SetEase(Ease::InCubic))
            .OnComplete(*this, finish);
}

Tween DailyTaskGamePanelItem::AnimateProgress(const TaskAnimationData& animationData) {
    const int target = std::max(animationData.targetValue, 1);
    const auto show = [this, target](float share) {
        progress->progressSP->SetValue(share);
        // Going from 3 to 5 of 10, the share runs from 0.3 to 0.5; at 0.42 the count shows 4.
        progress->SetCount(static_cast<int>(std::lround(share * static_cast<float>(target))), target, false);
    };
    return TweenValue(*this, DailyTaskItem::ShareOfTarget(animationData.fromValue, target),
                      DailyTaskItem::ShareOfTarget(animationData.toValue, target), progressDuration, show)
        .SetEase(Ease::OutCubic);
}

void DailyTaskGamePanelItem::SetHiddenImmediate() {
    currentSequence_.Stop();
    GetNode().SetAnchoredPosition(hiddenPosition);
    canvasGroup->SetAlpha(0);
    canvasGroup->interactable = false;
    canvasGroup->blocksTouches = false;
}

void DailyTaskGamePanelQueue::PlayQueue(std::vector<TaskAnimationData> animationDataList,
                                        std::function<void()> onComplete) {
    GetNode().SetActive(true);
    // Has to come before the new callback is stored, since StopQueue clears onComplete_.
    StopQueue();
    steps_ = std::move(animationDataList);
    onComplete_ = std::move(onComplete);
    PlayFrom(0);
}

void DailyTaskGamePanelQueue::PlayFrom(std::size_t index) {
    // An empty list or a missing card ends the queue at once. The callback is moved out of
    // onComplete_ before it is called, so it runs once and may itself start a new queue without
    // losing that queue's callback.
    if (taskItem && index < steps_.size())
        taskItem->Play(steps_[index], [this, index] { PlayFrom(index + 1); });
    else if (const auto onComplete = std::exchange(onComplete_, nullptr))
        onComplete();
}

void DailyTaskGamePanelQueue::StopQueue() {
    onComplete_ = nullptr;
    if (taskItem) taskItem->SetHiddenImmediate();
}

}  // namespace mosaria
