/*
 * Plays the tween components on the stepped clock and compares their values, or the node
 * properties they set, with numbers worked out by hand. ValueTween serves for the shared rules of
 * direction, repeat, timing and listeners; the other components are tested for what they add. The
 * argument of PlayForward and PlayBackward decides whether a play starts from its beginning or
 * goes on from the present value.
 */
#include "platform/audio/audio.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "support/test_app.h"
#include "ui_framework/tween/graphics_tweens.h"
#include "ui_framework/tween/transform_tweens.h"
#include "ui_framework/tween/value_tweens.h"

namespace mosaria {

namespace {

TEST(TweenComponents, TurnRoundInPlaceAndReplayWholeOnceFinished) {
    TestApp app;
    auto& tween = app.AddCanvas().Add<ValueTween>();
    tween.playbackTime = 1;
    tween.PlayForward(true);
    app->Wait(0.3);
    // Turning round goes on from 0.3, so the way back takes 0.3 seconds and is over within the
    // next 0.35.
    tween.PlayBackward(false);
    EXPECT_NEAR(tween.CurrentValue(), 0.3f, 0.01f);
    app->Wait(0.35);
    EXPECT_FALSE(tween.IsPlaying());
    EXPECT_EQ(tween.CurrentValue(), 0);

    // The backward play has finished at 0, so the same call now starts a whole play from 1.
    tween.PlayBackward(false);
    EXPECT_EQ(tween.CurrentValue(), 1);
    // Changing from during a play does not move the point it rewinds to, which is still 0 and not
    // 5.
    tween.from = 5;
    tween.StopTween(true);
    EXPECT_EQ(tween.CurrentValue(), 0);
}

// A tap starts two plays, one on a node that it shows. Each moves in that frame already, and both end after their
// playback time.
TEST(TweenComponents, PlaysMoveFromTheFrameTheyStartInAndKeepInStep) {
    // A power of two makes 1/32 exact in a float, so the progress can be compared without a
    // tolerance.
    constexpr int kFrames = 32;
    TestApp app;
    Node& canvas = app.AddCanvas();
    Node& hidden = canvas.AddChild("Hidden").SetActive(false);
    auto& shown = canvas.AddChild("Shown").Add<ValueTween>();
    auto& shownNow = hidden.Add<ValueTween>();
    Node& button = canvas.AddChild("Button");
    button.Add<Button>().OnClicked.Subscribe(button, [&] {
        // The node is switched on before its tween is played, in the same click handler.
        hidden.SetActive(true);
        for (ValueTween* tween : {&shown, &shownNow}) {
            tween->playbackTime = kFrames * HeadlessHost::kFrameSeconds;
            tween->PlayForward(true);
        }
    });
    app.Tap(button);
    EXPECT_EQ(shown.CurrentValue(), 1.0f / kFrames);
    EXPECT_EQ(shownNow.CurrentValue(), shown.CurrentValue());
    // The tap's frame counts as the first, so these 30 steps reach 31/32 with both still playing,
    // and the one after them completes the 32.
    app->Step(kFrames - 2);
    EXPECT_TRUE(shown.IsPlaying() && shownNow.IsPlaying());
    EXPECT_EQ(shownNow.CurrentValue(), shown.CurrentValue());
    app->Step();
    EXPECT_FALSE(shown.IsPlaying() || shownNow.IsPlaying());
    EXPECT_EQ(shownNow.CurrentValue(), 1);
}

TEST(TweenComponents, RepeatAndEndAtOnceWithoutPlayTime) {
    TestApp app;
    // After 1.25 seconds of a one-second play, NONE stays at 1, ZERO_TO_ONE is 0.25 into its
    // second round, and PING_PONG has come back from 1 to 0.75.
    for (const auto& [repeat, expected] :
         {std::pair{RepeatType::NONE, 1.0f}, {RepeatType::ZERO_TO_ONE, 0.25f}, {RepeatType::PING_PONG, 0.75f}}) {
        auto& tween = app.AddCanvas().Add<ValueTween>();
        tween.playbackTime = 1;
        tween.repeat = repeat;
        tween.PlayForward(true);
        app->Wait(1.25);
        EXPECT_NEAR(tween.CurrentValue(), expected, 0.02f);

        // With no playback time the end value is set at once, and a repeating tween stops as well
        // instead of looping without end.
        tween.playbackTime = 0;
        tween.PlayForward(true);
        EXPECT_EQ(tween.CurrentValue(), 1);
        EXPECT_FALSE(tween.IsPlaying());
    }
}

TEST(TweenComponents, OnlyScaleOvershootsAndRotationGoesTheLongWay) {
    TestApp app;
    Node& node = app.AddCanvas().AddChild("Node");
    auto& scale = node.Add<ScaleTween>();
    auto& turn = node.Add<RotationTween>();
    scale.from = Vec2(0);
    turn.from = -30;
    turn.to = 30;
    scale.curve = turn.curve = [](float t) { return 1.2f * t; };
    scale.PlayForward(true);
    turn.PlayForward(true);
    app->Wait(0.5);
    EXPECT_TRUE(IsNear(node.Scale(), Vec2(1.2f)));
    // The long way from -30 to 30 is 300 degrees backwards, ending at -330. The curve ends at 1.2,
    // which scale follows, but rotation stops at 1; otherwise it would reach -390.
    EXPECT_EQ(node.Rotation(), -330);
}

TEST(TweenComponents, AFadeReachesDescendantsOnlyWhenItPropagates) {
    TestApp app;
    for (const bool propagate : {false, true}) {
        const Node& root = app.AddCanvas().AddChild("Root", [&](Node& node) {
            node.Add<Image>();
            node.AddChild("Child").Add<Image>();
            auto& fade = node.Add<AlphaTween>();
            fade.customObjects = {&node};
            fade.propagate = propagate;
            fade.playOnAwake = true;
        });
        // No step comes before these checks, so a fade that plays on awake has to apply its start
        // value as the node is built.
        EXPECT_EQ(root.Get<Image>()->Alpha(), 0);
        EXPECT_EQ(root.Child(0).Get<Image>()->Alpha(), propagate ? 0 : 1);
    }
}

TEST(TweenComponents, APlayThatAListenerStartsAtTheEndOfAnotherRunsWhole) {
    TestApp app;
    auto& tween = app.AddCanvas().Add<ValueTween>();
    tween.onProgress.Subscribe(tween, [&](float progress) {
        // This starts a new play from inside the last notification of the old one, whose ending
        // must not stop it.
        if (tween.IsRewound(progress)) tween.PlayForward(true);
    });
    tween.PlayBackward(true);
    app->Wait(1);
    EXPECT_EQ(tween.CurrentValue(), 1);
}

TEST(TweenComponents, ATintMayKeepTheAlphaAndAVolumeNeedsItsSource) {
    TestApp app;
    Node& node = app.AddCanvas().AddChild("Node");
    const auto& image = node.Add<Image>(Color::White().WithAlpha(0.5f));
    auto& tint = node.Add<ColorTween>();
    tint.to = Color::Black();
    tint.changeAlpha = false;
    tint.PlayForward(true);
    auto& volume = node.Add<VolumeTween>();
    volume.PlayForward(true);
    app->Wait(1);
    // The colour reaches black while the image keeps its own alpha of 0.5, because changeAlpha is
    // off.
    EXPECT_EQ(image.GetColor(), Color::Black().WithAlpha(0.5f));
    EXPECT_EQ(app.Logged().Count("AudioSource is missing Node"), 1);

    // A source added after the failed play is found by the next one.
    const auto& source = node.Add<AudioSource>();
    volume.PlayBackward(true);
    app->Wait(1);
    EXPECT_EQ(source.Volume(), 0);
}

}  // namespace

}  // namespace mosaria
