#pragma once

#include <coroutine>
#include <exception>
#include <optional>
#include <utility>

namespace mosaria {

namespace detail {

struct TaskPromiseBase {
    struct ResumeCaller {
        bool await_ready() noexcept { return false; }
        template <class Promise>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> self) noexcept {
            return self.promise().caller;
        }
        void await_resume() noexcept {}
    };

    std::suspend_always initial_suspend() noexcept { return {}; }
    ResumeCaller final_suspend() noexcept { return {}; }
    void unhandled_exception() { exception = std::current_exception(); }

    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr exception;
};

template <class T>
struct TaskPromise : TaskPromiseBase {
    void return_value(T result) { value.emplace(std::move(result)); }
    T Take() { return std::move(*value); }
    std::optional<T> value;
};

template <>
struct TaskPromise<void> : TaskPromiseBase {
    void return_void() {}
    void Take() {}
};

}  // namespace detail

/// A coroutine that may wait across frames and gives a T. It does nothing until it is awaited by another or started
/// with Spawn, and it always runs on the main thread. Take parameters by value: it outlives the call that made it.
template <class T>
class [[nodiscard]] Task {
public:
    struct promise_type : detail::TaskPromise<T> {
        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
    };

    Task(Task&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
    ~Task() {
        if (frame_) frame_.destroy();
    }

    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) noexcept {
        frame_.promise().caller = caller;
        return frame_;
    }
    T await_resume() {
        if (frame_.promise().exception) std::rethrow_exception(frame_.promise().exception);
        return frame_.promise().Take();
    }

private:
    friend class Scheduler;
    explicit Task(std::coroutine_handle<promise_type> frame) : frame_(frame) {}

    std::coroutine_handle<promise_type> frame_;
};

using Routine = Task<void>;

}  // namespace mosaria
