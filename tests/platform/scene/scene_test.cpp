/*
 * Runs nodes and components through frames, scene switches and restarts, and checks the order of
 * callbacks, what survives and where nodes end up. A Diarist on a node writes each callback into a
 * string, so that a test can compare the whole sequence at once. Its two hooks let a test destroy
 * nodes in the middle of a callback. The placement tests need no diary and compare rectangles in
 * the world.
 */
#include "platform/core/changes.h"
#include "platform/scene/single_instance.h"
#include "platform/scene/stage.h"
#include "platform/scene/templates.h"
#include "support/test_app.h"

namespace mosaria {
namespace {

/// Writes each callback into a diary, after its node's name.
class Diarist : public Component {
public:
    // Keeps a reference, and the app still calls back while it shuts down. The string must
    // therefore be declared before the TestApp, so that it is destroyed after it.
    explicit Diarist(std::string& diary) : diary_(diary) {}
    std::function<void()> eachFrame = [] {};
    std::function<void()> whenHidden = [] {};

private:
    void Note(const char* what) { diary_ += GetNode().Name() + ':' + what + ' '; }
    void OnCreated() override { Note("created"); }
    void OnShown() override { Note("shown"); }
    void OnStart() override { Note("start"); }
    // The note comes first, because the hook may destroy this very node.
    void OnFrame(float) override { Note("frame"), eachFrame(); }
    void OnLateFrame(float) override { Note("late"); }
    void OnResized() override { Note("resized"); }
    void OnPause(bool paused) override { Note(paused ? "pause" : "resume"); }
    void OnQuit() override { Note("quit"); }
    void OnHidden() override { Note("hidden"), whenHidden(); }
    void OnDestroyed() override { Note("destroyed"); }

    std::string& diary_;
};

TEST(Scene, CallbacksComeInTheirOrder) {
    std::string diary;
    // Returns what was written and empties the diary, so each check sees just what happened since
    // the last one.
    const auto read = [&] { return std::exchange(diary, ""); };
    TestApp app;
    // Although b and its Diarist are added first, a is created before b: callbacks wait until the
    // setup function has finished and then run from the parent down. As b is inactive, it is
    // created but not shown.
    Node& a = app.AddCanvas().AddChild("a", [&](Node& node) {
        node.AddChild("b").SetActive(false).Add<Diarist>(diary);
        node.Add<Diarist>(diary);
    });
    EXPECT_EQ(read(), "a:created b:created a:shown ");
    app->Step();
    EXPECT_EQ(read(), "a:start a:frame a:late ");

    // The new size is reported at the end of the frame, after the late callbacks, while b is shown
    // and started before its first frame.
    a.SetSize(Vec2(7)).Child(0).SetActive(true);
    app->Step();
    EXPECT_EQ(read(), "b:shown b:start a:frame b:frame a:late b:late a:resized ");

    a.Child(0).SetActive(false);
    app->App().SetPaused(true);
    // A paused app steps without any frame callback, and b hears nothing of the pause because it
    // is inactive.
    app->Step();
    EXPECT_EQ(read(), "b:hidden a:pause ");
    app.Restart();
    // Quit goes to the active node alone, and b is not hidden a second time.
    EXPECT_EQ(read(), "a:quit a:hidden a:destroyed b:destroyed ");
}

TEST(Scene, ANodeMayDestroyItsOwnParentInTheMiddleOfAFrame) {
    std::string diary;
    TestApp app;
    Node& parent = app.AddCanvas().AddChild("p");
    // A handle turns empty when its node is destroyed, so it can still be asked afterwards, unlike
    // the reference to parent.
    const Handle<Node> child = &parent.AddChild("a");
    child->Add<Diarist>(diary).eachFrame = [&] { parent.Destroy(); };
    parent.AddChild("b").Add<Diarist>(diary);
    diary.clear();
    // Two steps: b was already started but gets no frame once its parent is destroyed, and the
    // second step adds nothing.
    app->Step(2);
    EXPECT_EQ(diary, "a:start b:start a:frame a:hidden b:hidden a:destroyed b:destroyed ");
    EXPECT_FALSE(child);
}

TEST(Scene, ANodeThatIsDestroyedWhileItsBranchIsBeingHiddenIsHiddenFirst) {
    std::string diary;
    TestApp app;
    Node& parent = app.AddCanvas().AddChild("p");
    parent.Add<Diarist>(diary).whenHidden = [&parent] { parent.DestroyChildren(); };
    parent.AddChild("a").Add<Diarist>(diary);
    diary.clear();
    // The hook destroys a before its own turn to be hidden. It must still be hidden before it is
    // destroyed, and just once.
    parent.SetActive(false);
    EXPECT_EQ(diary, "p:hidden a:hidden a:destroyed ");
}

TEST(Scene, ASwitchKeepsOnlyKeptNodesAndOneInstance) {
    struct Service : Component, SingleInstance<Service> {
        void OnCreated() override {
            // The claim succeeds for the first service alone. The second load adds another one,
            // which must be gone when they are counted below.
            if (ClaimInstance()) Stage::Current().KeepAcrossScenes(GetNode());
        }
    };
    TestApp app;
    RegisterTemplate("Any", [](Node& scene) {
        scene.AddChild("Service").Add<Service>();
        scene.AddChild("Panel");
    });
    Stage& stage = Stage::Current();
    stage.LoadScene("Any");
    app->Step();
    const Handle<Service> service = Service::Instance();
    const Handle<Node> panel = stage.Root().FindChild("Any/Panel");
    ASSERT_TRUE(service && panel);

    stage.LoadScene("Any");
    app->Step();
    // The new scene has a panel of the same name, but the handle follows the node and not the
    // name.
    EXPECT_FALSE(panel);
    EXPECT_EQ(service, Service::Instance());
    EXPECT_EQ(stage.Root().FindAllBelow<Service>().size(), 1);
    app.Restart();
    EXPECT_FALSE(Service::Instance());
}

TEST(Placement, AnchorsAndPivotsFollowTheParent) {
    TestApp app;
    Node& parent = Stage::Current().Root().AddChild("Parent").SetSize({400, 200}).SetPivot(anchor::kBottomLeft);
    // Place uses the anchor as the pivot too, so the upper right corner lies 10 and 20 inside the
    // parent's: 400 - 10 - 50 = 340 and 200 - 20 - 30 = 150.
    Node& corner = parent.AddChild("Corner").Place(anchor::kTopRight, {-10, -20}, {50, 30});
    Node& band = parent.AddChild("Band").DockBottom(40, {.left = 10, .right = 30, .bottom = 5});
    EXPECT_EQ(corner.WorldRect(), (Rect{340, 150, 50, 30}));
    EXPECT_EQ(band.WorldRect(), (Rect{10, 5, 360, 40}));

    parent.SetWidth(200).SetScale(2);
    // The anchor moves with the width before the scale applies: (200 - 10 - 50) * 2 = 280. Size,
    // in contrast to WorldRect, leaves out the scale: 200 - 10 - 30 = 160.
    EXPECT_EQ(corner.WorldRect(), (Rect{280, 300, 100, 60}));
    EXPECT_EQ(band.Size(), Vec2(160, 40));
}

TEST(Placement, ANodeKeepsItsPlaceOnScreenWhenItChangesParent) {
    TestApp app;
    Node& canvas = app.AddCanvas();
    Node& node = canvas.AddChild("From").SetScale(0.5f).AddChild("Node").Fill({1, 2, 3, 4});
    // Differs from the old parent in place, scale and rotation, so SetParent has to make up for
    // all three to keep the rectangle.
    Node& to = canvas.AddChild("To").Place(anchor::kTopLeft, {30, -80}, {700, 20}).SetScale(3).SetRotation(30);
    const Rect before = node.WorldRect();
    node.SetParent(to);
    EXPECT_TRUE(IsNear(node.WorldRect().Min(), before.Min()));
    EXPECT_TRUE(IsNear(node.WorldRect().Max(), before.Max()));
}

TEST(Scene, SettingWhatIsSetAlreadyIsNoChange) {
    TestApp app;
    Node& node = app.AddCanvas().AddChild("Node").Fill();
    // Lets the new node settle first, so that changes from adding it are not counted.
    app->Step();
    const auto before = ChangeCount();
    // The node already fills its parent, is active and was added last, so none of these may count
    // as a change.
    node.Fill().SetActive(true).MoveToLast();
    app->Wait(1);
    EXPECT_EQ(ChangeCount(), before);
}

}  // namespace
}  // namespace mosaria
