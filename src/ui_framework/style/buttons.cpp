/*
 * Builds buttons, chips and the row that holds a prompt's answers. MakeButton puts the Button on
 * an outer node and the visible parts on a child named Face, so that a press scales and disabling
 * fades the face while the outer node keeps its size. The names Face, Label and Icon matter:
 * LabelOf, IconOf and MatchedLabels find the parts by them, so renaming one means changing those
 * paths too.
 */
#include "ui_framework/style/buttons.h"

#include "platform/device/screen.h"
#include "platform/ui/group.h"
#include "platform/ui/pointer_dispatcher.h"
#include "ui_framework/style/surfaces.h"
#include "ui_framework/widgets/button_scale_effect.h"

namespace mosaria {

namespace {

constexpr float kPillPressedScale = 0.95f;
constexpr float kCardPressedScale = 0.97f;
constexpr float kDisabledAlpha = 0.4f;

constexpr float kLabelPadding = 44;
constexpr float kIconGap = 20;
/// The share of a round button's side that is left free around its icon.
constexpr float kRoundIconMargin = 0.25f;
constexpr float kGlowAlpha = 0.3f;
constexpr Color kShading = Color::Rgb(0xEDEDED);

/// The pill is lower than the chip, which keeps the full touch size.
constexpr float kChipInset = 10;
constexpr float kChipPadding = 44;
constexpr float kChipMinWidth = 160;

void AddFill(Node& face, const ButtonLook& look) {
    // A fully transparent fill means a bare button, which gets no shadow either.
    if (look.fill.a == 0) return;
    const bool isColored = look.fill != palette::kCard;
    // A coloured pill glows in its own colour at 0.3 alpha, while a card-coloured one casts the
    // ordinary shadow.
    if (look.hasShadow) AddShadow(face, kFullyRounded, isColored ? look.fill.WithAlpha(kGlowAlpha) : palette::kShadow);
    Image& fill = AddShape(face, "Fill", look.fill, kFullyRounded, Filling());
    // The face may lay its children out in a row, where the fill would otherwise take a place
    // beside the label.
    fill.GetNode().Add<IgnoreLayout>();
    if (look.hasShadow && isColored) fill.SetGradient(Color::White(), kShading);
}

/// Gives the face.
Node& MakeButton(Node& node, float pressedScale) {
    auto& button = node.Add<Button>();
    Node& face = node.AddChild("Face").Fill();
    auto& group = face.Add<Group>();
    // One group covers the whole face, so fill, icon and label fade together to 0.4.
    button.OnInteractableChanged.Subscribe(group, [&group](bool on) { group.SetAlpha(on ? 1 : kDisabledAlpha); });
    AddPressEffect(node, face, pressedScale);
    return face;
}

/// Gives its node the width that a layout below it would like.
class WidthOfRow : public Component, public Measurable {
public:
    explicit WidthOfRow(LabelRow& row) : row_(row) {}
    // FitContent sits on a chip's outer node but the row sits on the face below, so this passes
    // the row's wish up. The row must live as long as this component.
    Vec2 PreferredSize() override { return row_.PreferredSize(); }

private:
    LabelRow& row_;
};

}  // namespace

Button& AddButton(Node& parent, std::string name, const Wording& wording, const Placement& placement,
                  const ButtonLook& look, std::string_view icon) {
    Node& node = AddNode(parent, std::move(name), placement);
    Node& face = MakeButton(node, kPillPressedScale);
    AddFill(face, look);
    face.Add<LabelRow>(kIconGap).padding = {.left = kLabelPadding, .right = kLabelPadding};
    // The icon is added before the label and so comes first in the row. An empty name adds none.
    if (!icon.empty()) AddIcon(face, "Icon", icon, look.ink, Sized(Vec2(metrics::kIconSize)));
    AddLabel(face, "Label", wording, text_style::kButton.In(look.ink), Sized({0, 0}));
    return *node.Get<Button>();
}

Button& AddPrimaryButton(Node& parent, std::string name, const Wording& wording, const Placement& placement,
                         std::string_view icon) {
    return AddButton(parent, std::move(name), wording, placement, button_look::kPrimary, icon);
}

Button& AddSecondaryButton(Node& parent, std::string name, const Wording& wording, const Placement& placement,
                           std::string_view icon) {
    return AddButton(parent, std::move(name), wording, placement, button_look::kSecondary, icon);
}

Button& AddAdButton(Node& parent, std::string name, const Wording& wording, const Placement& placement) {
    return AddButton(parent, std::move(name), wording, placement, button_look::kAd, "video");
}

Button& AddIconButton(Node& parent, std::string name, std::string_view icon, const Placement& placement,
                      const ButtonLook& look) {
    Node& node = AddNode(parent, std::move(name), placement);
    Node& face = MakeButton(node, ButtonScaleEffect::kDefaultPressedScale);
    AddFill(face, look);
    AddIcon(face, "Icon", icon, look.ink, [](Node& glyph) {
        // The anchors run from 0.25 to 0.75 and the size delta is zero, so the icon fills the
        // middle half of the face at any button size.
        glyph.SetAnchors(Vec2(kRoundIconMargin), Vec2(1 - kRoundIconMargin)).SetSizeDelta({0, 0});
    });
    return *node.Get<Button>();
}

Text& LabelOf(const Button& button) {
    // Needs a button that was built with a label. An icon button or a tappable node has no such
    // child, and the result of the search is not checked.
    return *button.GetNode().FindChild("Face/Label")->Get<Text>();
}

Image& IconOf(const Button& button) {
    // Needs a button that was built with an icon, for the same reason.
    return *button.GetNode().FindChild("Face/Icon")->Get<Image>();
}

// Gives the labels of all visible buttons directly below this node one common text size, the
// largest at which each still fits. If they would fit at 40, 32 and 36, all get 32. Hidden buttons
// and labels do not count.
void MatchedLabels::Arrange() {
    std::vector<Text*> labels;
    for (const Node* child : GetNode().Children())
        if (child->IsActive() && child->Get<Button>())
            if (const Node* label = child->FindChild("Face/Label"); label && label->IsActive())
                labels.push_back(label->Get<Text>());
    float shared = std::numeric_limits<float>::max();
    // The smallest size is known only once every label has been measured, so the limit needs a
    // second pass. Without labels neither loop runs.
    for (Text* label : labels) shared = std::min(shared, label->SizeToFit());
    for (Text* label : labels) label->SetSizeLimit(shared);
}

Node& AddAnswerRow(Node& parent, std::string name) {
    Node& row = AddNode(parent, std::move(name), Sized(metrics::kButtonSize));
    auto& layout = row.Add<RowLayout>();
    layout.shareWidth = true;
    layout.spacing = Vec2(metrics::kGap);
    row.Add<MatchedLabels>();
    return row;
}

Button& MakeTappable(Node& node) {
    // The node is its own face here, so it shrinks as a whole, and the central pivot keeps it in
    // place meanwhile.
    auto& button = CenterPivot(node).Add<Button>();
    AddPressEffect(node, node, kCardPressedScale);
    return button;
}

void AddPressEffect(Node& control, Node& face, float pressedScale) {
    auto& effect = control.Add<ButtonScaleEffect>();
    effect.target = &face;
    effect.pressedScale = pressedScale;
    effect.enableDragThreshold = true;
    // A finger that begins to scroll makes no sound, and one that only wobbles does.
    const auto followScreen = [&effect] { effect.dragThreshold = PointerDispatcher::SlopPixels(); };
    // OnChanged reports later changes only, so the first threshold is set by hand. It is in pixels
    // and has to be worked out again when the screen changes.
    followScreen();
    Screen::Current().OnChanged.Subscribe(effect, followScreen);
}

// Recolours this chip alone and raises no event; other chips keep their state.
void Chip::SetSelected(bool selected) {
    isSelected_ = selected;
    pill->SetColor(selected ? palette::kAccent : palette::kCard);
    label->SetColor(selected ? palette::kCard : palette::kQuietInk);
}

Chip& MakeChip(Node& node, const Wording& wording) {
    Node& face = MakeButton(node.SetHeight(metrics::kTouchSize), kPillPressedScale);
    face.Fill({.top = kChipInset, .bottom = kChipInset});
    // The negative inset lets the rim stand out by 3 on each side of the fill, which is added
    // after it and leaves just that edge visible.
    AddShape(face, "Rim", palette::kMist, kFullyRounded, Filling(Insets::All(-3))).GetNode().Add<IgnoreLayout>();

    auto& chip = node.Add<Chip>();
    chip.button = node.Get<Button>();
    chip.pill = &AddShape(face, "Fill", palette::kCard, kFullyRounded, Filling());
    chip.pill->GetNode().Add<IgnoreLayout>();
    chip.label = &AddLabel(face, "Label", wording, text_style::kBody.Bold(), Sized({0, 0}));
    // Sets the first colours, so the pill and the label must exist by now.
    chip.SetSelected(false);

    auto& row = face.Add<LabelRow>(kIconGap);
    row.padding = {.left = kChipPadding, .right = kChipPadding};
    node.Add<WidthOfRow>(row);
    // The padding adds 44 on each side: a label 100 wide makes a chip of 188, while one of 50
    // would make 138 and is raised to 160.
    node.Add<FitContent>(FitContent::Axes::Width).minSize.x = kChipMinWidth;
    return chip;
}

Chip& AddChip(Node& parent, std::string name, const Wording& wording) {
    return MakeChip(parent.AddChild(std::move(name)), wording);
}

}  // namespace mosaria
