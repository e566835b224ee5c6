/*
 * Pins down local dates, date parsing and the random sequence. The clock test swaps in a fixed
 * time source, so its results do not depend on the machine's zone.
 */
#include "platform/core/clock.h"
#include "platform/core/random.h"
#include "support/test_app.h"

namespace mosaria {
namespace {

using namespace std::chrono_literals;

TEST(Clock, LocalDatesFollowTheTimeZone) {
    struct Auckland : WallClock {
        Instant Now() const override { return kTestStart; }
        std::chrono::seconds UtcOffset(Instant) const override { return 12h; }
    };
    RunState state;
    Provide<WallClock>(std::make_shared<Auckland>());
    // The offset of 12 hours carries noon UTC to exactly midnight of the next day, so the two
    // dates differ.
    EXPECT_EQ(FormatDate(UtcDate(Now())), "2026-06-15");
    EXPECT_EQ(FormatDate(Today()), "2026-06-16");
    EXPECT_EQ(ParseLocalTime("2026-06-16 00:00:00"), kTestStart);
    EXPECT_FALSE(ParseLocalTime("2026-06-16T00:00:00"));
}

TEST(Clock, OnlyRealDatesParse) {
    for (const char* text : {"2024-02-29", "2024-02-29 10:00:00", "2024-02-29T10:00"})
        EXPECT_EQ(ParseDate(text), 2024y / 2 / 29) << text;
    for (const char* text : {"", "2023-02-29", "2024-13-01", "2024-02-299", "29.02.2024", "yesterday!"})
        EXPECT_FALSE(ParseDate(text)) << text;
}

TEST(Random, TheSequenceOfASeedNeverChangesAndCanBeResumed) {
    Random random(0);
    EXPECT_EQ(random.Next(), 0xE220A8397B1DCDAF);
    // A copy carries the generator's whole state, so it yields the same second number.
    Random saved = random;
    EXPECT_EQ(random.Next(), 0x6E789E6AA1B965F4);
    EXPECT_EQ(saved.Next(), 0x6E789E6AA1B965F4);

    std::set<int> drawn;
    for (int i = 0; i < 200; ++i) drawn.insert(random.Range(-2, 2));
    // The upper bound is exclusive: 2 is not drawn.
    EXPECT_EQ(drawn, (std::set{-2, -1, 0, 1}));
}

}  // namespace
}  // namespace mosaria
