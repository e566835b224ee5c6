/*
 * Runs tweens and sequences on one node of a test application and compares its value, or the
 * callbacks recorded so far, at chosen moments. Callbacks append a letter to a string in the
 * fixture, so one comparison shows both their order and how often they ran.
 */
#include "platform/tween/tween.h"

#include "support/test_app.h"

namespace mosaria {
namespace {

struct Tweens : testing::Test {
    TestApp app;
    Node& node = app.AddCanvas().AddChild("Node");
    std::string calls;

    float X() const { return node.AnchoredPosition().x; }
    Tween MoveTo(float x, float seconds) { return TweenAnchoredPosition(node, {x, 0}, seconds).SetEase(Ease::Linear); }
    std::function<void()> Note(char call) {
        return [this, call] { calls += call; };
    }
};

TEST_F(Tweens, StartFromWhereTheValueIsAfterTheDelayAndEndExactly) {
    // The start value is read when the delay ends, so it is 10, not 0. One second in, half of the
    // tween's time is gone and the default ease has covered three quarters: 10 + 0.75 * 100 = 85.
    TweenAnchoredPosition(node, {110, 0}, 1).SetDelay(0.5f).OnComplete(node, Note('!'));
    app->Wait(0.25);
    node.SetAnchoredPosition({10, 0});
    app->Wait(0.75);
    EXPECT_NEAR(X(), 85, 0.01) << "three quarters of the way at half time";
    app->Wait(0.5);
    EXPECT_EQ(X(), 110);
    app->Wait(1);
    EXPECT_EQ(calls, "!");
}

TEST_F(Tweens, StopLeavesTheValueAndCompleteJumpsToTheEnd) {
    MoveTo(100, 1).OnComplete(node, Note('a'));
    app->Wait(0.5);
    StopTweens(node);
    app->Wait(1);
    EXPECT_NEAR(X(), 50, 0.01);
    MoveTo(-7, 1).OnComplete(node, Note('b')).Complete();
    EXPECT_EQ(X(), -7);
    EXPECT_EQ(calls, "b");
}

TEST_F(Tweens, ASequenceRunsItsPartsInOrderEvenThroughOneLongFrame) {
    const Owner owner;
    Sequence sequence(owner);
    // The parts span three seconds: out until 1, a rest until 2, back until 3. The long step goes
    // from 0.5 to 2.5, so it must run the call, skip the rest and land halfway back, at 50.
    sequence.Then(MoveTo(100, 1)).With(TweenScale(node, 2, 0.5f)).Call(Note('a')).Pause(1).Then(MoveTo(0, 1));
    sequence.OnComplete(owner, Note('b'));
    app->Wait(0.5);
    EXPECT_EQ(node.Scale(), Vec2(2));
    app->App().Step(2);
    EXPECT_NEAR(X(), 50, 0.01);
    EXPECT_EQ(calls, "a");
    app->Wait(0.5);
    EXPECT_EQ(calls, "ab");
}

TEST_F(Tweens, LoopsRunUntilTheOwnerGoes) {
    Scope owner;
    // At 1.75 the way back is three quarters done, which leaves 25. The sequence has called at
    // 0.5, 1 and 1.5, hence three dots.
    MoveTo(100, 1).SetLoops(Tween::kForever, Tween::Loop::PingPong);
    Sequence(owner).Pause(0.5f).Call(Note('.')).SetLoops(Tween::kForever);
    app->Wait(1.75);
    EXPECT_NEAR(X(), 25, 0.01);
    owner.Reset();
    node.Destroy();
    app->Wait(2);
    EXPECT_EQ(calls, "...");
}

TEST_F(Tweens, ASequenceMayEndInAnEndlessLoop) {
    // The loop starts at 0.5, so 2.75 is a quarter into its third round. The call before it is not
    // repeated.
    Sequence(node).Pause(0.5f).Call(Note('a')).Then(MoveTo(100, 1).SetLoops(Tween::kForever));
    app->Wait(2.75);
    EXPECT_EQ(calls, "a");
    EXPECT_NEAR(X(), 25, 0.01);
}

TEST_F(Tweens, AnExceptionEndsOnlyItsOwnTween) {
    TweenValue(node, 0.0f, 1.0f, 1, [](float) { throw std::runtime_error("broken"); });
    MoveTo(100, 1);
    app->Wait(1);
    EXPECT_EQ(X(), 100);
    EXPECT_EQ(app.Logged().Count("broken"), 1);
}

}  // namespace
}  // namespace mosaria
