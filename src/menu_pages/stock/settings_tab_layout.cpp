/*
 * Builds the settings tab from a table with one entry for each switch. Each entry becomes a
 * tappable card with an icon, a label, a switch and, where there is an explanation, an info
 * button. The widget on the card connects these to the settings service, so a further switch needs
 * only a table entry, plus its texts if it is to have an info button.
 */
#include "menu_pages/stock/settings_tab.h"
#include "menu_pages/stock/stock_layout.h"
#include "ui_framework/tween/value_tweens.h"

namespace mosaria {
namespace {

constexpr float kRowHeight = 190;
constexpr float kPadding = 40;
constexpr float kTileSize = 104;
constexpr float kTileRadius = 30;
// The tile ends at 40 + 104 = 144, so the label starts 36 after it. The right inset keeps the text
// away from the switch and the info button.
constexpr Insets kLabelInsets{.left = 180, .right = 350};
// Measured from the right edge. The switch begins 40 from there, which leaves 176 for it and the
// gap.
constexpr float kInfoOffset = 216;

struct OptionRow {
    SettingsOptions setting;
    std::string_view icon;
    TextKey label;
    bool hasInfo;
};
// The rows appear in this order. The last field must be true only for settings that have texts in
// SettingsOptionWidget.
constexpr OptionRow kRows[] = {{SettingsOptions::FreeSnap, "puzzle", "Sticky Puzzle"_loc, true},
                               {SettingsOptions::Rotation, "refresh", "Rotate Puzzle"_loc, true},
                               {SettingsOptions::ShufflePieces, "shuffle", "Shuffle Pieces"_loc, false}};

/// The switch only shows the value; touches pass through it to its row.
TweenBase& AddSwitchLook(Node& row) {
    Toggle& look = AddSwitch(row, "Switch", At(anchor::kRight, {-kPadding, 0}, metrics::kSwitchSize));
    look.GetNode().Add<Group>().blocksTouches = false;
    auto& tween = look.GetNode().Add<ValueTween>();
    // The switch glides by itself.
    tween.playbackTime = 0;
    // The tween's value means "off": 0 shows the switch on, and anything else shows it off. This
    // matches the 0 and 1 that UpdateWidget sends.
    tween.onValue.Subscribe(look, [&look](float off) { look.SetOn(off == 0); });
    return tween;
}

void AddOptionRow(Node& list, const OptionRow& option) {
    Node& row = AddCard(list, std::string(NameOf(option.setting)), Sized({0, kRowHeight}));
    // Makes the row itself the button, which the widget then looks up on this node when it is
    // created.
    MakeTappable(row);
    auto& widget = row.Add<SettingsOptionWidget>();
    widget.setting = option.setting;

    Node& tile =
        AddShape(row, "Tile", palette::kAccentTint, kTileRadius, At(anchor::kLeft, {kPadding, 0}, Vec2(kTileSize)))
            .GetNode();
    AddIcon(tile, "Icon", option.icon, palette::kAccent, Sized(Vec2(metrics::kIconSize)));
    AddLabel(row, "Label", option.label, text_style::kBody.Size(48).Bold().Left(), Filling(kLabelInsets));
    widget.toggleTween = &AddSwitchLook(row);
    // Otherwise the pointer stays null, and the widget makes no subscription for it.
    if (option.hasInfo)
        widget.infoButton = &AddIconButton(
            row, "Info", "info", At(anchor::kRight, {-kInfoOffset, 0}, Vec2(metrics::kTouchSize)), button_look::kQuiet);
}

}  // namespace

void BuildSettingsTab(Node& root) {
    Node& list = MakeListTab(root.Add<SettingsTab>(), false, "Settings"_loc);
    for (const OptionRow& option : kRows) AddOptionRow(list, option);
}

}  // namespace mosaria
