/*
 * Stores the handlers of each message with their owners and calls them on publication. The class's
 * templates wrap typed methods in std::any; the functions here keep and compare them without
 * knowing the types, and Publish casts them back. A handler with other payload types fails that
 * cast and is passed over silently.
 */
#include "ui_framework/messaging/message_bus.h"

#include <algorithm>
#include <map>
#include <vector>

#include "platform/core/log.h"
#include "platform/core/run_state.h"

namespace mosaria {

namespace {

constexpr std::string_view kUnknownException = "a handler threw something that is not an exception";

struct Subscription {
    Life owner;
    // The member pointer as it was subscribed, kept for comparison. It is empty for a plain
    // function.
    std::any method;
    std::any handler;
};

struct BusTable {
    std::map<GameMessage, std::vector<Subscription>> byMessage;
};

std::vector<Subscription>& SubscriptionsOf(GameMessage message) {
    // Looking up a message for the first time creates its empty list, so callers need no check.
    return PerRun<BusTable>().byMessage[message];
}

}  // namespace

void MessageBus::Subscribe(GameMessage message, const Owner& owner, std::function<void()> handler) {
    // Without a method there is nothing to compare, so subscribing twice adds two handlers, and
    // only Unsubscribe without a method removes them singly by owner.
    if (handler) Add(message, owner, {}, std::move(handler));
}

void MessageBus::Unsubscribe(GameMessage message, const Owner& owner) {
    Remove(message, owner, [](const std::any&) { return true; });
}

void MessageBus::Clear(GameMessage message) {
    SubscriptionsOf(message).clear();
}

void MessageBus::ClearAll() {
    PerRun<BusTable>().byMessage.clear();
}

void MessageBus::Add(GameMessage message, const Owner& owner, std::any method, std::any handler) {
    auto& subscriptions = SubscriptionsOf(message);
    // Subscriptions of ended owners stay in the list until the next one for the same message
    // sweeps them out.
    std::erase_if(subscriptions, [](const Subscription& each) { return !each.owner; });
    subscriptions.push_back({owner.GetLife(), std::move(method), std::move(handler)});
}

bool MessageBus::Has(GameMessage message, const Owner& owner, const MethodTest& matches) {
    return std::ranges::any_of(SubscriptionsOf(message), [&](const Subscription& each) {
        return each.owner == owner.GetLife() && matches(each.method);
    });
}

void MessageBus::Remove(GameMessage message, const Owner& owner, const MethodTest& matches) {
    std::erase_if(SubscriptionsOf(message),
                  [&](const Subscription& each) { return each.owner == owner.GetLife() && matches(each.method); });
}

void MessageBus::Deliver(GameMessage message, const std::function<void(const std::any&)>& call) {
    // A copy, because handlers may subscribe and unsubscribe.
    const std::vector<Subscription> subscriptions = SubscriptionsOf(message);
    try {
        // The owner is tested just before each call, since an earlier handler may have ended it. A
        // handler that is unsubscribed during delivery is still in the copy and runs once more.
        for (const Subscription& each : subscriptions)
            if (each.owner) call(each.handler);
    } catch (const std::exception& error) {
        Log(LogLevel::Error, error.what());
    } catch (...) {
        Log(LogLevel::Error, kUnknownException);
    }
}

}  // namespace mosaria
