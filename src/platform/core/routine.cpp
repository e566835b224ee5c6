#include "platform/core/routine.h"

#include <algorithm>
#include <stdexcept>

#include "platform/core/clock.h"
#include "platform/core/log.h"
#include "platform/core/run_state.h"

namespace mosaria {

struct RunningRoutine {
    /// Emptied when the routine ends or is stopped.
    Life owner;
    Routine task;
    /// The innermost coroutine, what it waits for, and the frame in which it began to.
    std::coroutine_handle<> waiter;
    Wait* wait = nullptr;
    std::int64_t waitsSince = 0;
};

bool RoutineHandle::IsRunning() const {
    const auto routine = routine_.lock();
    return routine && routine->owner;
}

void RoutineHandle::Stop() {
    if (const auto routine = routine_.lock()) routine->owner = {};
}

RoutineHandle Spawn(const Owner& owner, Routine routine) {
    return PerRun<Scheduler>().Start(owner, std::move(routine));
}

const Owner& RunOwner() {
    return PerRun<Owner>();
}

void Wait::await_suspend(std::coroutine_handle<> waiter) {
    const Scheduler& scheduler = PerRun<Scheduler>();
    scheduler.current_->waiter = waiter;
    scheduler.current_->wait = this;
    scheduler.current_->waitsSince = scheduler.clock_.frame;
}

bool Seconds::IsOver(float frameSeconds) {
    left_ -= frameSeconds;
    return left_ <= kTimeTolerance;
}

Scheduler::Scheduler() : clock_(PerRun<FrameClock>()) {}

Scheduler::~Scheduler() = default;

RoutineHandle Scheduler::Start(const Owner& owner, Routine routine) {
    if (!owner.GetLife()) return {};
    const std::coroutine_handle<> frame = routine.frame_;
    const auto running = std::make_shared<RunningRoutine>(owner.GetLife(), std::move(routine), frame);
    routines_.push_back(running);
    Resume(*running);
    return RoutineHandle(running);
}

void Scheduler::Step() {
    // By index, because a routine may start others.
    for (std::size_t i = 0; i < routines_.size(); ++i) {
        RunningRoutine& routine = *routines_[i];
        if (routine.owner && routine.waitsSince < clock_.frame && routine.wait->IsOver(clock_.delta)) Resume(routine);
    }
}

void Scheduler::Resume(RunningRoutine& routine) {
    RunningRoutine* const outer = std::exchange(current_, &routine);
    routine.waiter.resume();
    current_ = outer;
    if (!routine.task.frame_.done()) return;

    routine.owner = {};
    try {
        routine.task.await_resume();
    } catch (const std::exception& exception) {
        LogError("A routine ended with an exception: {}", exception.what());
    }
}

void Scheduler::Sweep() {
    // Out of the list before they go, because the locals of a routine may start another as they are destroyed.
    std::vector<std::shared_ptr<RunningRoutine>> ended;
    for (auto& routine : routines_)
        if (!routine->owner) ended.push_back(std::move(routine));
    if (!ended.empty()) std::erase(routines_, nullptr);
}

void Scheduler::StopAll() {
    for (const auto& routine : routines_) routine->owner = {};
    Sweep();
}

}  // namespace mosaria
