#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>

namespace mosaria {

/// Runs queued popups one at a time. Each popup continues the queue when it closes.
class EventQueueManager {
public:
    using Action = std::function<void()>;

    /// The queue that all popups share.
    static EventQueueManager& Instence();

    /// The action may outlive whoever queued it: capture handles, not pointers.
    void EnqueueEvent(Action action);
    /// Ignored while an action is running, so an action cannot start its successor.
    void ProcessNextEvent();
    /// For an action that shows nothing: continues the shared queue once that action has returned.
    static void ProcessNextEventLater();
    /// Also the actions that are queued meanwhile.
    void ProcessAllEvents();
    void ClearQueue();

    int GetQueueCount() const { return static_cast<int>(eventQueue_.size()); }
    bool IsQueueEmpty() const { return eventQueue_.empty(); }
    bool IsProcessing() const { return isProcessing_; }

private:
    /// Gives the message of the exception that the action threw, if it did.
    std::optional<std::string> RunFirst();

    std::deque<Action> eventQueue_;
    bool isProcessing_ = false;
};

/// A second queue, apart from the popups'.
class EventQueue {
public:
    static void Enqueue(EventQueueManager::Action action) { Queue().EnqueueEvent(std::move(action)); }
    static void ProcessNext() { Queue().ProcessNextEvent(); }
    static void ProcessAll() { Queue().ProcessAllEvents(); }
    static void Clear() { Queue().ClearQueue(); }
    static int Count() { return Queue().GetQueueCount(); }

private:
    static EventQueueManager& Queue();

    EventQueueManager instance_;
};

}  // namespace mosaria
