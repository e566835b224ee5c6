#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/core/owner.h"
#include "platform/core/task.h"

namespace mosaria {

struct FrameClock;
struct RunningRoutine;

/// Refers to a started routine. Dropping the handle leaves the routine running.
class RoutineHandle {
public:
    RoutineHandle() = default;

    bool IsRunning() const;
    /// The routine is never resumed again. A routine that stops itself runs on to its next wait.
    void Stop();

private:
    friend class Scheduler;
    explicit RoutineHandle(std::weak_ptr<RunningRoutine> routine) : routine_(std::move(routine)) {}

    std::weak_ptr<RunningRoutine> routine_;
};

/// Runs `routine` now, up to its first wait, and goes on with it in later frames for as long as `owner` is there.
/// An exception that escapes it is logged and ends it.
RoutineHandle Spawn(const Owner& owner, Routine routine);

/// The same for a task whose result nobody needs.
template <class T>
RoutineHandle Spawn(const Owner& owner, Task<T> task) {
    return Spawn(owner, [](Task<T> awaited) -> Routine { static_cast<void>(co_await awaited); }(std::move(task)));
}

/// The owner of work that goes on until the application stops.
const Owner& RunOwner();

/// Something that a routine can `co_await`. It is asked once a frame, from the next frame on, whether it is over.
class Wait {
public:
    virtual ~Wait() = default;
    virtual bool IsOver(float frameSeconds) = 0;

    bool await_ready() const { return false; }
    void await_suspend(std::coroutine_handle<> waiter);
    void await_resume() const {}
};

class [[nodiscard]] Frames : public Wait {
public:
    explicit Frames(int count) : left_(count) {}
    bool IsOver(float) override { return --left_ <= 0; }

private:
    int left_;
};

inline Frames NextFrame() {
    return Frames(1);
}

/// Waits for frame time, so nothing passes while the application is paused; at least until the next frame.
class [[nodiscard]] Seconds : public Wait {
public:
    explicit Seconds(double seconds) : left_(seconds) {}
    bool IsOver(float frameSeconds) override;

private:
    double left_;
};

/// Does not wait at all when the condition already holds. Capture only `this`, pointers and references.
template <class Condition>
class [[nodiscard]] Until : public Wait {
public:
    explicit Until(Condition condition) : condition_(std::move(condition)) {}
    bool await_ready() { return condition_(); }
    bool IsOver(float) override { return condition_(); }

private:
    static_assert(std::is_trivially_destructible_v<Condition>, "GCC 12 destroys such a temporary twice");
    Condition condition_;
};

/// Resumes the waiting routines, in the order in which they were started.
class Scheduler {
public:
    Scheduler();
    ~Scheduler();

    RoutineHandle Start(const Owner& owner, Routine routine);
    void Step();
    /// Frees the routines that have ended or lost their owner.
    void Sweep();
    void StopAll();

private:
    friend class Wait;
    void Resume(RunningRoutine& routine);

    const FrameClock& clock_;
    std::vector<std::shared_ptr<RunningRoutine>> routines_;
    RunningRoutine* current_ = nullptr;
};

}  // namespace mosaria
