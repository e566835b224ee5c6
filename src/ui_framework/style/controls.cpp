/*
 * Builds the moving and scrolling controls as small trees of nodes, with the platform component
 * that holds a control's value or scrolling on the placed node itself. A switch is polled, not
 * notified: SwitchLook reads its Toggle on each late frame and moves the knob and tints the track
 * to match. The scroll builders stack on one another, as AddScrollList and AddVirtualList both
 * start from AddScrollView and then add to its content or its node.
 */
#include "ui_framework/style/controls.h"

#include "platform/ui/group.h"
#include "ui_framework/style/buttons.h"
#include "ui_framework/style/surfaces.h"
#include "ui_framework/tween/transform_tweens.h"

namespace mosaria {

namespace {

constexpr float kSpinnerTurnSeconds = 0.9f;

constexpr Vec2 kSwitchTrackSize{150, 88};
constexpr float kSwitchKnobSize = 72;
constexpr float kSwitchSeconds = 0.16f;

// Holds references and owns nothing: the toggle sits on the same node as this component, and the
// track and knob are below it.
class SwitchLook : public Component {
public:
    SwitchLook(const Toggle& toggle, Image& track, Node& knob) : toggle_(toggle), track_(track), knob_(knob) {}

    void OnShown() override { hasBeenSeen_ = false; }

    void OnLateFrame(float seconds) override {
        // A value set as the screen opens is shown at once.
        const float step = std::exchange(hasBeenSeen_, true) ? seconds / kSwitchSeconds : 1;
        // Runs from 0 (off) to 1 (on) at a steady rate, and only what is drawn is eased. A frame
        // of 0.016 s moves it by 0.1, and a value flipped half-way turns back from where the knob
        // is. The first step after being shown is 1, which the clamp turns into either end.
        position_ = Clamp01(position_ + (toggle_.IsOn() ? step : -step));
        const float weight = Eased(Ease::InOutQuad, position_);
        // (150 - 88) / 2 = 31 either side of the middle, which leaves the 72-wide knob a rim of 8
        // at the ends as well as above and below.
        const float travel = (kSwitchTrackSize.x - kSwitchTrackSize.y) / 2;
        knob_.SetAnchoredPosition({Lerp(-travel, travel, weight), 0});
        track_.SetColor(Lerp(palette::kFaint, palette::kAccent, weight));
    }

private:
    const Toggle& toggle_;
    Image& track_;
    Node& knob_;
    float position_ = 0;
    bool hasBeenSeen_ = false;
};

void MakeScrollView(Node& viewport, Axis axis) {
    viewport.Add<Clip>();
    Node& content = viewport.AddChild("Content");
    if (axis == Axis::Vertical)
        content.DockTop(0);
    else
        content.SetAnchors(anchor::kBottomLeft, anchor::kTopLeft).SetPivot(anchor::kLeft).SetSizeDelta({0, 0});
    viewport.Add<ScrollView>(content, axis);
}

}  // namespace

Node& AddSpinner(Node& parent, std::string name, const Placement& placement, Color color) {
    return AddNode(parent, std::move(name), placement, [&](Node& root) {
        // The arc turns about its own middle, hence the centred pivot. A full turn ends looking as
        // it began, so the repeat shows no jump.
        auto& turn = CenterPivot(AddIcon(root, "Arc", "spinner", color, Filling()).GetNode()).Add<RotationTween>();
        turn.to = -360;
        turn.playbackTime = kSpinnerTurnSeconds;
        turn.repeat = RepeatType::ZERO_TO_ONE;
        turn.playOnAwake = true;
    });
}

Slider& AddProgressBar(Node& parent, std::string name, const Placement& placement, Color color) {
    Node& track = AddShape(parent, std::move(name), palette::kMist, kFullyRounded, placement).GetNode();
    track.Add<Group>().blocksTouches = false;
    Node& fill = AddShape(track, "Fill", color, kFullyRounded, Filling()).GetNode();
    auto& bar = track.Add<Slider>(&fill, nullptr);
    bar.SetInteractable(false);
    return bar;
}

Toggle& AddSwitch(Node& parent, std::string name, const Placement& placement) {
    Node& node = AddNode(parent, std::move(name), placement);
    auto& toggle = node.Add<Toggle>();
    Image& track = AddShape(node, "Track", palette::kFaint, kFullyRounded, Sized(kSwitchTrackSize));
    Node& knob = AddCard(track.GetNode(), "Knob", Sized(Vec2(kSwitchKnobSize)), kFullyRounded);
    node.Add<SwitchLook>(toggle, track, knob);
    // The knob is a child of the track, so it shrinks along with it.
    AddPressEffect(node, track.GetNode(), 0.95f);
    return toggle;
}

ScrollView& AddScrollView(Node& parent, std::string name, Axis axis, const Placement& placement) {
    return *AddNode(parent, std::move(name), placement, [axis](Node& node) {
                MakeScrollView(node, axis);
            }).Get<ScrollView>();
}

ScrollView& AddScrollList(Node& parent, std::string name, const Placement& placement) {
    ScrollView& view = AddScrollView(parent, std::move(name), Axis::Vertical, placement);
    auto& column = view.Content().Add<ColumnLayout>();
    column.fillWidth = true;
    column.padding = {
        .left = metrics::kMargin, .right = metrics::kMargin, .top = metrics::kGap / 2, .bottom = metrics::kMargin};
    column.spacing = Vec2(metrics::kGap);
    // MakeScrollView leaves the content zero high; this takes the height from the column as rows
    // are added.
    view.Content().Add<FitContent>(FitContent::Axes::Height);
    return view;
}

VirtualList& AddVirtualList(Node& parent, std::string name, Axis axis, const Placement& placement) {
    return AddScrollView(parent, std::move(name), axis, placement).GetNode().Add<VirtualList>();
}

}  // namespace mosaria
