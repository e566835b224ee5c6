#pragma once

#include <any>
#include <functional>
#include <type_traits>

#include "platform/core/owner.h"

namespace mosaria {

enum class GameMessage {
    CoinsChanged,
    SideNewbieStepStart,
    ClearNewbieStepStart,
    BigPicNewbieStepStart,
    CloseBigPicNewbieStepStart,
    ChangeSkinNewbieStepStart,
    TipsNewbieStepStart,
    CloseBigPicByCloseBtn,
    CloseChangeBgViewByCloseBtn,
    ToolNewbieStepComplate
};

/// Lets screens talk without knowing each other. A subscription ends with its owner.
class MessageBus {
public:
    /// A member function of the owner, with or without a payload parameter. Subscribing it again changes nothing.
    template <class T, class Base, class... Payload>
    static void Subscribe(GameMessage message, T& owner, void (Base::*method)(Payload...)) {
        if (Has(message, owner, Is(method))) return;
        using Handler = std::function<void(const std::decay_t<Payload>&...)>;
        Add(message, owner, method, Handler(std::bind_front(method, &owner)));
    }
    static void Subscribe(GameMessage message, const Owner& owner, std::function<void()> handler);

    template <class Base, class... Payload>
    static void Unsubscribe(GameMessage message, const Owner& owner, void (Base::*method)(Payload...)) {
        Remove(message, owner, Is(method));
    }
    /// Every handler that the owner has for the message.
    static void Unsubscribe(GameMessage message, const Owner& owner);

    /// Runs, at once and in order of subscription, the handlers that take exactly this payload. A handler that throws
    /// is logged and ends the publication.
    template <class... Payload>
    static void Publish(GameMessage message, const Payload&... payload) {
        Deliver(message, [&](const std::any& handler) {
            if (const auto* call = std::any_cast<std::function<void(const Payload&...)>>(&handler)) (*call)(payload...);
        });
    }

    static void Clear(GameMessage message);
    static void ClearAll();

private:
    using MethodTest = std::function<bool(const std::any&)>;

    template <class Method>
    static MethodTest Is(Method method) {
        return [method](const std::any& stored) {
            const auto* other = std::any_cast<Method>(&stored);
            return other && *other == method;
        };
    }

    static void Add(GameMessage message, const Owner& owner, std::any method, std::any handler);
    static bool Has(GameMessage message, const Owner& owner, const MethodTest& matches);
    static void Remove(GameMessage message, const Owner& owner, const MethodTest& matches);
    static void Deliver(GameMessage message, const std::function<void(const std::any&)>& call);
};

}  // namespace mosaria
