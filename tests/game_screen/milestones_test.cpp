/*
 * Checks which praise a snap earns when board progress moves from one state to another. A table
 * gives progress before and after as a percentage with flags for a finished side and a finished
 * border; each row is played through a fresh PlayEffectData, and then repeated to show that
 * nothing is praised twice.
 */
#include "game_screen/play/milestones.h"

#include <gtest/gtest.h>

namespace mosaria {
namespace {

constexpr BoardProgress Percent(int percent) {
    return {percent};
}
constexpr BoardProgress WithSide(int percent) {
    return {percent, false, true};
}
// A finished border implies a finished side, so both flags are set.
constexpr BoardProgress WithBorder(int percent) {
    return {percent, true, true};
}

// Great comes at 20 and 60 percent and for a side, Excellent at 85, Good for the border. When one
// snap passes several, the strongest wins: 10 to 90 with a side gives Excellent, and completing
// the border at 85 gives Good.
TEST(Milestones, ASnapEarnsOnePraiseForAllThatItPassesAndNoneOfThemComesAgain) {
    const struct {
        BoardProgress before, after;
        Praise praise;
    } cases[] = {
        {Percent(18), Percent(19), Praise::None},       {Percent(19), Percent(20), Praise::Great},
        {Percent(59), Percent(60), Praise::Great},      {Percent(10), Percent(61), Praise::Great},
        {Percent(5), WithSide(6), Praise::Great},       {Percent(19), WithSide(62), Praise::Great},
        {WithSide(65), WithSide(84), Praise::None},     {WithSide(65), WithSide(85), Praise::Excellent},
        {Percent(10), WithSide(90), Praise::Excellent}, {WithSide(35), WithBorder(36), Praise::Good},
        {WithSide(84), WithBorder(85), Praise::Good},
    };
    for (const auto& [before, after, praise] : cases) {
        SCOPED_TRACE(::testing::Message() << before.percent << " to " << after.percent);
        // Starts with what `before` has already reached marked as passed, so 65 to 84 earns
        // nothing.
        PlayEffectData played = PlayEffectData::PassedAt(before);
        EXPECT_EQ(played.Advance(after), praise);
        // A jump from 10 to 61 passes two marks at once; the second must not be left over for the
        // next snap.
        EXPECT_EQ(played.Advance(after), Praise::None);
    }
}

}  // namespace
}  // namespace mosaria
