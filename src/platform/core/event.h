#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/owner.h"

namespace mosaria {

/// A list of listeners, called in the order in which they subscribed. While it is being raised a listener may
/// subscribe (heard from the next time on), unsubscribe (at once), raise it again or destroy it.
template <class... Args>
class Event {
public:
    Event() = default;
    ~Event() { Clear(); }
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    /// The listener is called until `owner` goes or unsubscribes.
    void Subscribe(const Owner& owner, std::function<void(Args...)> listener) {
        if (!entries_) entries_ = std::make_shared<Entries>();
        Entries& entries = Writable();
        // Sweeping only when the list would grow keeps subscribing cheap for a list of hundreds.
        if (entries.size() == entries.capacity()) std::erase_if(entries, [](const auto& e) { return !e->owner; });
        entries.push_back(std::make_shared<Entry>(owner.GetLife(), std::move(listener)));
    }

    /// Subscribes a member function of the owner.
    template <class T, class Method>
        requires std::is_member_function_pointer_v<Method>
    void Subscribe(T& owner, Method method) {
        Subscribe(owner, [&owner, method](Args... args) { (owner.*method)(args...); });
    }

    /// Removes every listener of `owner`.
    void Unsubscribe(const Owner& owner) {
        RemoveIf([&](const Entry& entry) { return entry.owner == owner.GetLife(); });
    }

    void Clear() {
        RemoveIf([](const Entry&) { return true; });
    }

    void Raise(Args... args) const {
        const std::shared_ptr<const Entries> entries = entries_;
        if (!entries) return;
        for (const auto& entry : *entries)
            if (entry->owner) entry->listener(args...);
    }

private:
    struct Entry {
        Life owner;
        std::function<void(Args...)> listener;
    };
    using Entries = std::vector<std::shared_ptr<Entry>>;

    /// A Raise under way keeps the list that it started with.
    Entries& Writable() {
        if (entries_.use_count() > 1) entries_ = std::make_shared<Entries>(*entries_);
        return *entries_;
    }

    template <class Predicate>
    void RemoveIf(Predicate matches) {
        if (!entries_) return;
        for (const auto& entry : *entries_)
            if (matches(*entry)) entry->owner = {};
        std::erase_if(Writable(), [](const auto& entry) { return !entry->owner; });
    }

    std::shared_ptr<Entries> entries_;
};

}  // namespace mosaria
