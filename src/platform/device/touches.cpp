/*
 * Queues the host's reports and deals them out to frames, so that each finger shows one phase per
 * frame. BeginFrame ages last frame's touches, then offers the queued reports to Apply in order,
 * and what Apply refuses stays queued. A press, a move and a release that arrive together are thus
 * seen as Began, Moved and Ended in three successive frames.
 */
#include "platform/device/touches.h"

#include <algorithm>
#include <set>
#include <utility>

#include "platform/core/run_state.h"

namespace mosaria {

Touches& Touches::Current() {
    return PerRun<Touches>();
}

void Touches::Press(int id, Vec2 position) {
    reports_.push_back({.id = id, .position = position, .phase = TouchPhase::Began});
}

void Touches::Move(int id, Vec2 position) {
    reports_.push_back({.id = id, .position = position, .phase = TouchPhase::Moved});
}

void Touches::Release(int id, Vec2 position) {
    reports_.push_back({.id = id, .position = position, .phase = TouchPhase::Ended});
}

void Touches::CancelAll() {
    // Queued news is dropped, so a press that no frame has shown yet vanishes without a trace,
    // while a visible touch still gets its Cancelled.
    reports_.clear();
    for (const Touch& touch : touches_)
        if (touch.IsDown())
            reports_.push_back({.id = touch.id, .position = touch.position, .phase = TouchPhase::Cancelled});
}

void Touches::TurnWheel(WheelTurn turn) {
    reportedTurns_.push_back(turn);
}

void Touches::BeginFrame() {
    wheelTurns_ = std::exchange(reportedTurns_, {});
    // A finished touch has been shown for one whole frame by now.
    std::erase_if(touches_, [](const Touch& touch) { return !touch.IsDown(); });
    for (Touch& touch : touches_) touch = {.id = touch.id, .position = touch.position, .phase = TouchPhase::Resting};
    if (reports_.empty()) return;

    std::set<int> waitingFingers;
    for (const Touch& report : std::exchange(reports_, {})) {
        // Once one report of a finger waits, its later ones must wait too, or a release could
        // overtake a move.
        if (!waitingFingers.contains(report.id) && Apply(report)) continue;
        waitingFingers.insert(report.id);
        reports_.push_back(report);
    }
}

/// Returns false when the report must wait for the next frame, because its finger has news for this one already.
bool Touches::Apply(const Touch& report) {
    const auto touch = std::ranges::find(touches_, report.id, &Touch::id);
    if (touch == touches_.end()) {
        // Moves and releases of an unknown finger are used up here without effect.
        if (report.phase == TouchPhase::Began) touches_.push_back(report);
        return true;
    }

    // A second press of a finger that is down means that its release was lost; it counts as a move.
    const bool isMove = report.IsDown();
    // Moves may pile up in one frame and add to the delta, but an end needs a touch that is still
    // resting.
    const bool canAdd = touch->phase == TouchPhase::Resting || (touch->phase == TouchPhase::Moved && isMove);
    if (!canAdd) return false;
    if (isMove && report.position == touch->position) return true;
    touch->delta += report.position - touch->position;
    touch->position = report.position;
    touch->phase = isMove ? TouchPhase::Moved : report.phase;
    return true;
}

}  // namespace mosaria
