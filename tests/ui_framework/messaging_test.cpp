/*
 * Checks the two ways in which game code passes work on: the message bus, which calls handlers by
 * message and argument type, and the event queue, which runs one stored action for each call.
 * Handlers and actions append letters to a string, so one comparison shows both what ran and in
 * which order.
 */
#include "support/test_app.h"
#include "ui_framework/messaging/event_queue_manager.h"
#include "ui_framework/messaging/message_bus.h"

namespace mosaria {

namespace {

struct Listener : Owner {
    void Hear() { heard += 'a'; }
    void HearToo() { heard += 'b'; }
    void HearNumber(int number) { heard += std::to_string(number); }
    std::string heard;
};

TEST(MessageBus, RunsEachHandlerOnceInOrderUntilItLeaves) {
    TestApp app;
    constexpr auto kMessage = GameMessage::CoinsChanged;
    Listener listener;
    for (const auto method : {&Listener::Hear, &Listener::HearToo, &Listener::Hear})
        MessageBus::Subscribe(kMessage, listener, method);
    MessageBus::Subscribe(kMessage, listener, &Listener::HearNumber);
    // The temporary owner dies at the end of this statement, and its subscription has to end with
    // it.
    MessageBus::Subscribe(kMessage, Owner(), [] { FAIL() << "its owner has gone"; });

    MessageBus::Publish(kMessage);
    MessageBus::Publish(GameMessage::TipsNewbieStepStart);
    MessageBus::Publish(kMessage, 7);
    MessageBus::Unsubscribe(kMessage, listener, &Listener::Hear);
    MessageBus::Subscribe(kMessage, listener, [] { throw std::runtime_error("broken"); });
    MessageBus::Subscribe(kMessage, listener, &Listener::Hear);
    MessageBus::Publish(kMessage);
    MessageBus::Subscribe(GameMessage::SideNewbieStepStart, listener, [] { throw 42; });
    MessageBus::Publish(GameMessage::SideNewbieStepStart);
    // The first publish gives "ab", as the repeated Hear counts once; the 7 reaches only
    // HearNumber. The last adds "b", then the exception comes before the resubscribed Hear.
    EXPECT_EQ(listener.heard, "ab7b");
    EXPECT_EQ(app.Logged().Count("broken"), 1);
    EXPECT_EQ(app.Logged().Count("not an exception"), 1);
}

TEST(EventQueueManager, RunsOneActionForEachCallFromOutside) {
    LogCapture log;
    EventQueueManager queue;
    std::string ran;
    queue.EnqueueEvent([&] {
        queue.ProcessNextEvent();
        ran += 'a';
    });
    queue.EnqueueEvent(nullptr);
    queue.EnqueueEvent([] { throw std::runtime_error("broken"); });
    queue.EnqueueEvent([] { throw 42; });
    for (const char name : {'b', 'c', 'd'}) queue.EnqueueEvent([&ran, name] { ran += name; });

    // The nested call in the first action runs nothing and the null action takes no turn. Calls
    // two and three meet the exceptions, and the fourth runs 'b', leaving two to clear.
    for (const char* expected : {"a", "a", "a", "ab"}) {
        queue.ProcessNextEvent();
        EXPECT_EQ(ran, expected);
    }
    queue.ClearQueue();
    queue.ProcessAllEvents();
    EXPECT_EQ(ran, "ab");
    EXPECT_EQ(log.Count("清除了 2 个事件"), 1);
    EXPECT_EQ(log.Count("not an exception"), 1);
}

}  // namespace

}  // namespace mosaria
