#pragma once

#include <atomic>
#include <memory>
#include <optional>

#include "platform/core/routine.h"

namespace mosaria {

namespace detail {

template <class T>
struct FutureState {
    std::optional<T> value;
    std::atomic<bool> isReady = false;
    std::atomic<bool> isAbandoned = false;
};

}  // namespace detail

/// A value that is being made elsewhere. A routine awaits it and goes on in the first frame after it is ready.
/// Dropping the future abandons the work. Keep it in a local first (`auto job = ...; co_await job;`): GCC 12
/// destroys some temporaries of a `co_await` expression twice, so awaiting a temporary does not compile.
template <class T>
class [[nodiscard]] Future {
public:
    explicit Future(std::shared_ptr<detail::FutureState<T>> state) : state_(std::move(state)) {}
    Future(Future&&) noexcept = default;
    ~Future() {
        if (state_) state_->isAbandoned = true;
    }

    bool IsReady() const { return state_->isReady; }
    /// Once, after IsReady.
    T Take() { return std::move(*state_->value); }

    auto operator co_await() & {
        struct Arrival : Wait {
            explicit Arrival(Future& awaited) : future(awaited) {}
            bool IsOver(float) override { return future.IsReady(); }
            T await_resume() { return future.Take(); }
            Future& future;
        };
        return Arrival(*this);
    }

private:
    std::shared_ptr<detail::FutureState<T>> state_;
};

/// The making end of a Future. Copies refer to the same value; usable on any thread.
template <class T>
class Promise {
public:
    /// Once.
    Future<T> GetFuture() const { return Future<T>(state_); }
    /// Once.
    void Fulfil(T value) const {
        state_->value.emplace(std::move(value));
        state_->isReady = true;
    }
    /// Nobody waits for the value any more.
    bool IsAbandoned() const { return state_->isAbandoned; }

private:
    std::shared_ptr<detail::FutureState<T>> state_ = std::make_shared<detail::FutureState<T>>();
};

}  // namespace mosaria
