#pragma once

#include <optional>
#include <string>
#include <system_error>
#include <variant>

namespace mosaria {

/// Why something did not work, in words fit for the log. `code` is set when the system gave one.
struct Failure {
    std::string message;
    std::error_code code;
};

/// A value, or the failure that stands in its place.
template <class T>
class [[nodiscard]] Result {
public:
    Result(T value) : state_(std::move(value)) {}
    Result(Failure failure) : state_(std::move(failure)) {}

    explicit operator bool() const { return state_.index() == 0; }
    T& operator*() & { return std::get<0>(state_); }
    T&& operator*() && { return std::get<0>(std::move(state_)); }
    const T& operator*() const& { return std::get<0>(state_); }
    T* operator->() { return &**this; }
    const T* operator->() const { return &**this; }
    const Failure& Error() const { return std::get<1>(state_); }

private:
    std::variant<T, Failure> state_;
};

/// Success (`return {};`) or a failure.
class [[nodiscard]] Status {
public:
    Status() = default;
    Status(Failure failure) : failure_(std::move(failure)) {}

    explicit operator bool() const { return !failure_; }
    const Failure& Error() const { return failure_.value(); }

private:
    std::optional<Failure> failure_;
};

}  // namespace mosaria
