/*
 * Sends touches to widgets and checks what they make of them: clicks, toggle changes, slider
 * values and dropdown choices. The first test feeds a touch queue by hand, frame by frame. The
 * others use a test application, which turns taps and drags on the screen into touches, so hit
 * testing, clipping and groups take part as well. Subscribed callbacks record what happened for
 * the comparison at the end.
 */
#include <gmock/gmock.h>

#include "platform/device/touches.h"
#include "platform/ui/canvas.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/graphic.h"
#include "platform/ui/group.h"
#include "platform/ui/slider.h"
#include "platform/ui/toggle.h"
#include "support/test_app.h"

namespace mosaria {
namespace {

using testing::ElementsAre;

// Five events arrive before the first frame, yet each frame shows a single phase. The two moves
// merge into one with the whole distance, 5 - 1 = 4. The second press reuses finger 3, so it has
// to wait until the end of the first touch has been shown.
TEST(Touches, EvenTheQuickestTouchIsSeenPhaseByPhase) {
    Touches touches;
    touches.Press(3, {1, 1});
    touches.Move(3, {2, 1});
    touches.Move(3, {5, 1});
    touches.Release(3, {5, 1});
    touches.Press(3, {9, 9});
    std::vector<std::pair<TouchPhase, float>> seen;
    for (int frame = 0; frame < 5; ++frame) {
        touches.BeginFrame();
        ASSERT_EQ(touches.All().size(), 1);
        seen.emplace_back(touches.All()[0].phase, touches.All()[0].delta.x);
    }
    using enum TouchPhase;
    EXPECT_EQ(seen, (decltype(seen){{Began, 0}, {Moved, 4}, {Ended, 0}, {Began, 0}, {Resting, 0}}));
}

TEST(Button, ClicksOnlyWhenNothingStandsInTheWay) {
    // `arrange` receives the holder after the button was added, so Child(0) is the button, and a
    // node added to the holder then lies in front of it.
    const struct {
        const char* name;
        std::function<void(Node& holder)> arrange;
        int clicks;
    } cases[] = {
        {"plain", [](Node&) {}, 1},
        {"under a child's graphic", [](Node& holder) { holder.Child(0).AddChild("Icon").Add<HitArea>(); }, 1},
        {"covered", [](Node& holder) { holder.AddChild("Cover").Add<HitArea>(); }, 0},
        {"under a cover that lets touches pass",
         [](Node& holder) {
             // The cover is hit like the one in the case before, but its group lets the touch
             // through to the button.
             Node& cover = holder.AddChild("Cover");
             cover.Add<HitArea>();
             cover.Add<Group>().blocksTouches = false;
         },
         1},
        {"switched off", [](Node& holder) { holder.FindBelow<Button>()->SetInteractable(false); }, 0},
        {"in a group that is off", [](Node& holder) { holder.Add<Group>().interactable = false; }, 0},
        {"on a canvas that is off", [](Node& holder) { holder.FindAbove<Canvas>()->takesInput = false; }, 0},
        {"clipped away",
         [](Node& holder) {
             // The button moves out of its holder's rectangle. The tap still goes to the button's
             // centre, but the clip has cut that place away.
             holder.Add<Clip>();
             holder.Child(0).SetAnchoredPosition({200, 0});
         },
         0},
    };
    TestApp app;
    for (const auto& [name, arrange, expected] : cases) {
        Node& canvas = app.AddCanvas();
        Node& button = canvas.AddChild("Holder").AddChild("Button");
        int clicks = 0;
        button.Add<Button>().OnClicked.Subscribe(button, [&] { ++clicks; });
        arrange(*button.Parent());
        app.Tap(button);
        EXPECT_EQ(clicks, expected) << name;
        // Without this the canvas of one case would still be there during the next.
        canvas.Destroy();
    }
}

TEST(Button, DoesNotClickWhenTheFingerLeavesOrTheAppIsPaused) {
    TestApp app;
    Node& button = app.AddCanvas().AddChild("Button");
    // The callback itself is the check: a single click fails the test.
    button.Add<Button>().OnClicked.Subscribe(button, [] { ADD_FAILURE(); });
    app->Drag(ScreenCenter(button), {10, 10}, 0.1);
    app->Press(ScreenCenter(button));
    // The pause falls between press and release. The finger never leaves the button, so only a
    // press that is dropped by the pause keeps the release from clicking.
    app->App().SetPaused(true);
    app->App().SetPaused(false);
    app->Step();
    app->Release(ScreenCenter(button));
}

// Subscribing after SetGroup keeps the setup out of the record. The first tap turns toggle 0 off
// before toggle 1 reports that it is on. The second tap hits the toggle that is already on, which
// a group does not let go off, so nothing is added.
TEST(Toggle, AGroupKeepsExactlyOneOn) {
    TestApp app;
    Node& canvas = app.AddCanvas();
    auto& group = canvas.Add<ToggleGroup>();
    std::vector<std::string> changes;
    for (const int i : {0, 1}) {
        auto& toggle = canvas.AddChild("Toggle").SetAnchoredPosition({i * 200, 0}).Add<Toggle>(i == 0);
        toggle.SetGroup(&group);
        toggle.OnValueChanged.Subscribe(canvas, [&, i](bool on) { changes.push_back(fmt::format("{} {}", i, on)); });
    }
    app.Tap(canvas.Child(1));
    app.Tap(canvas.Child(1));
    EXPECT_THAT(changes, ElementsAre("0 false", "1 true"));
}

TEST(Slider, FollowsTheFingerAndStopsAtItsEnds) {
    TestApp app;
    Node& track = app.AddCanvas().AddChild("Slider").SetWidth(600);
    Node& fill = track.AddChild("Fill");
    // A slider works without a handle, so null is passed here. A tap on the middle of the track
    // then fills half of its 600 units.
    auto& slider = track.Add<Slider>(&fill, nullptr);
    app.Tap(track);
    EXPECT_NEAR(fill.Size().x, 300, 0.1);
    app->Drag(ScreenCenter(track), {539, 100}, 0.1);
    EXPECT_EQ(slider.Value(), 1);
}

TEST(Dropdown, OpensAListAndTakesTheChoice) {
    TestApp app;
    Node& canvas = app.AddCanvas();
    Node& node = canvas.AddChild("Dropdown").SetSize({600, 120});
    auto& caption = node.Add<Text>();
    auto& dropdown = node.Add<Dropdown>(caption, Dropdown::Look{});
    dropdown.SetOptions({"One", "Two", "Three"});
    app.Tap(node);
    // The list opens under the canvas, not under the dropdown, and each row's node is named after
    // its option. Renaming a node on this path makes FindChild return nothing to dereference.
    app.Tap(*canvas.FindChild("DropdownList/Panel/View/Rows/Three"));
    // Values count from zero, so the third option is 2.
    EXPECT_EQ(dropdown.Value(), 2);
    EXPECT_EQ(caption.GetText(), "Three");
    EXPECT_FALSE(canvas.FindChild("DropdownList"));
}

TEST(Button, AnExceptionInAClickIsLoggedAndTheNextTapWorks) {
    TestApp app;
    Node& button = app.AddCanvas().AddChild("Button");
    button.Add<Button>().OnClicked.Subscribe(button, [] { throw std::runtime_error("broken"); });
    app.Tap(button);
    // A second tap shows that the exception left the button neither stuck in its pressed state nor
    // without its subscriber.
    app.Tap(button);
    EXPECT_EQ(app.Logged().Count("broken"), 2);
}

}  // namespace
}  // namespace mosaria
