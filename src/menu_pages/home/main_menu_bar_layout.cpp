/*
 * Builds the main menu's tabs and the bar that switches between them. Each entry gives a panel
 * and, in the same order, a toggle, and the toggles share the group on the bar's row. A TabLook on
 * each toggle draws its state from a single number between 0 and 1, which it tweens when the
 * toggle changes.
 */
#include "menu_pages/home/main_menu_bar.h"
#include "platform/tween/tween.h"
#include "ui_framework/fit/safe_area.h"
#include "ui_framework/menu/tab_toggles.h"
#include "ui_framework/style/kit.h"

namespace mosaria {
namespace {

constexpr float kRuleHeight = 3;
constexpr float kSidePadding = 16;
/// The bar's colour goes on below a cut-out at the bottom of the screen.
constexpr float kSkirtHeight = 200;

constexpr Vec2 kPillSize{156, 92};
constexpr float kPillTop = 22;
constexpr float kLabelHeight = 50;
constexpr float kLabelInset = 6;
/// Keeps long labels of neighbouring tabs apart.
constexpr float kLabelSides = 14;
constexpr float kLabelSize = 34;

constexpr float kMarkSize = 96;
constexpr float kMarkGap = 20;

constexpr float kFoldedPillScale = 0.5f;
constexpr float kSelectSeconds = 0.22f;

/// Unfolds the pill behind a tab's icon, and turns icon and label green, while its toggle is on.
class TabLook : public ToggleFollower {
public:
    TabLook(Image& pill, Image& icon, Text& label) : pill_(pill), icon_(icon), label_(label) {}

    // Sets the whole look from one number and keeps it as the start of the next tween. At 0.5 the
    // pill is half opaque and 0.75 of its width, and the ink is midway between the two colours.
    void Apply(float selection) {
        selection_ = selection;
        pill_.SetAlpha(selection);
        pill_.GetNode().SetScale({Lerp(kFoldedPillScale, 1.0f, selection), 1});
        const Color ink = Lerp(palette::kQuietInk, palette::kAccent, selection);
        icon_.SetColor(ink);
        label_.SetColor(ink);
    }

private:
    void OnValueChanged(bool isOn) override {
        // Two tweens at once would both set the look. The new one starts from the present
        // selection_, so a toggle switched back halfway returns without a jump.
        StopTweens(*this);
        TweenValue(*this, selection_, isOn ? 1.0f : 0.0f, kSelectSeconds, std::bind_front(&TabLook::Apply, this));
    }

    Image& pill_;
    Image& icon_;
    Text& label_;
    float selection_ = 0;
};

TabToggleComponent& AddTabToggle(Node& row, const MainMenuTab& tab, bool isOn) {
    Node& node = row.AddChild(fmt::format("{}Toggle", tab.name));
    node.Add<Toggle>(isOn).SetGroup(row.Get<ToggleGroup>());
    Node& face = node.AddChild("Face").Fill();
    AddPressEffect(node, face);

    Node& head = AddNode(face, "Head", At(anchor::kTop, {0, -kPillTop}, kPillSize));
    Image& pill = AddShape(head, "Pill", palette::kAccentTint, kFullyRounded, Filling());
    Image& icon = AddIcon(head, "Icon", tab.icon, palette::kQuietInk, Sized(Vec2(metrics::kIconSize)));
    // The label begins at 22 + 92 + 6 = 120 and ends at 170, inside the bar's height of 200.
    Text& label = AddLabel(face, "Label", tab.label, text_style::kCaption.Bold().Size(kLabelSize),
                           AlongTop(kLabelHeight, kPillTop + kPillSize.y + kLabelInset, kLabelSides));
    // The first look is set directly, so the bar appears without an animation.
    node.Add<TabLook>(pill, icon, label).Apply(isOn ? 1 : 0);
    return node.Add<TabToggleComponent>();
}

}  // namespace

void AddLogoMark(Node& bar) {
    AddNode(bar, "Mark", At(anchor::kLeft, {metrics::kMargin, 0}, Vec2(kMarkSize))).Add<Image>(LoadSprite("logo/mark"));
    Node& title = *bar.FindChild("Title");
    // Only the left edge moves, by 96 + 20 = 116, to clear the mark. The bar must already have its
    // "Title" child.
    title.SetOffsets(title.OffsetMin() + Vec2(kMarkSize + kMarkGap, 0), title.OffsetMax());
    ShowWordmark(*title.Get<Text>());
}

void BuildMainMenu(Node& screens, std::span<const MainMenuTab> tabs) {
    for (const MainMenuTab& tab : tabs) screens.AddChild(fmt::format("{}Panel", tab.name), tab.build);

    Node& safeArea = screens.AddChild("Bottom").Fill();
    safeArea.Add<SaveButtomAreaAutoFit>();
    Node& row = AddNode(safeArea, "TabBar", AlongBottom(kMainMenuBarHeight));
    Image& surface = AddShape(row, "Surface", palette::kCard, 0, Filling({.bottom = -kSkirtHeight}));
    surface.SetHitTarget(true);
    // Without this the row layout would give the surface a share of the width, as if it were a
    // tab.
    surface.GetNode().Add<IgnoreLayout>();
    AddShape(surface.GetNode(), "Rule", palette::kMist, 0, AlongTop(kRuleHeight));

    auto& layout = row.Add<RowLayout>();
    layout.shareWidth = true;
    layout.fillHeight = true;
    layout.padding = {.left = kSidePadding, .right = kSidePadding};
    // Must be on the row before the toggles are added, since AddTabToggle looks the group up
    // there.
    row.Add<ToggleGroup>();
    auto& toggles = row.Add<MainMenuBar>().tabToggleComponents;
    // The list is empty only for the first tab, so that toggle alone starts on. Its order is the
    // one SetTabIndexValue counts by.
    for (const MainMenuTab& tab : tabs) toggles.push_back(&AddTabToggle(row, tab, toggles.empty()));
}

}  // namespace mosaria
