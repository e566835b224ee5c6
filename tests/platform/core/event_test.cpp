/*
 * Checks which listeners an event calls as owners end, or as listeners alter the event in the
 * middle of a raise.
 */
#include "platform/core/event.h"

#include <gmock/gmock.h>

namespace mosaria {
namespace {

using testing::ElementsAre;

TEST(Event, AListenerEndsWithItsOwner) {
    Event<int> event;
    std::vector<int> heard;
    Scope scope;
    const Owner lasting;
    event.Subscribe(scope, [&](int value) { heard.push_back(value); });
    event.Subscribe(lasting, [&](int value) { heard.push_back(-value); });
    event.Raise(1);
    scope.Reset();
    event.Raise(2);
    EXPECT_THAT(heard, ElementsAre(1, -1, -2));
}

TEST(Event, ListenersMayChangeOrDestroyItWhileItIsRaised) {
    auto event = std::make_unique<Event<>>();
    const Owner first, second, third;
    std::string heard;
    event->Subscribe(first, [&] {
        heard += 'a';
        event->Unsubscribe(first);
        event->Unsubscribe(second);
        // Listeners added during a raise wait for the next one. There 'c' destroys the event, so
        // 'd' is not reached; 'b' was removed before its turn.
        event->Subscribe(third, [&] { heard += 'c', event.reset(); });
        event->Subscribe(third, [&] { heard += 'd'; });
    });
    event->Subscribe(second, [&] { heard += 'b'; });
    event->Raise();
    EXPECT_EQ(heard, "a");
    event->Raise();
    EXPECT_EQ(heard, "ac");
}

}  // namespace
}  // namespace mosaria
