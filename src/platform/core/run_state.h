#pragma once

#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace mosaria {

/// Holds everything that exists once per run of the game, each object under its type. The application owns it, so
/// stopping and starting again in one process begins afresh. Objects go in the reverse order of their making.
/// There is one at a time, and it belongs to the main thread. Use it through the functions below.
class RunState {
public:
    RunState();
    ~RunState();
    RunState(const RunState&) = delete;
    RunState& operator=(const RunState&) = delete;

    /// Both fail loudly when no application is running.
    static void* Find(std::type_index type);
    static void Store(std::type_index type, std::shared_ptr<void> object);

private:
    std::unordered_map<std::type_index, void*> byType_;
    std::vector<std::pair<std::type_index, std::shared_ptr<void>>> objects_;
};

/// Makes `object` this run's T, in place of an earlier one. This is how an interface gets its implementation.
template <class T>
T& Provide(std::shared_ptr<T> object) {
    T& provided = *object;
    RunState::Store(typeid(T), std::move(object));
    return provided;
}

/// This run's T, or null when nobody has provided or used one.
template <class T>
T* FindProvided() {
    return static_cast<T*>(RunState::Find(typeid(T)));
}

/// Whether the running application belongs to this thread, which makes it the main thread. False on every thread
/// while no application runs, the one that will run it or has run it included.
bool IsMainThread();

[[noreturn]] void FailForMissing(std::type_index type);

/// This run's T. One that can be default-constructed is made on first use; any other must have been provided.
template <class T>
T& PerRun() {
    if (T* existing = FindProvided<T>()) return *existing;
    if constexpr (std::is_default_constructible_v<T>)
        return Provide(std::make_shared<T>());
    else
        FailForMissing(typeid(T));
}

}  // namespace mosaria
