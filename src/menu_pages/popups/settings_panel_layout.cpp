/*
 * Builds the settings page: a top bar over a scrolling list with a card of switches, a card of
 * links and the version line. AddSection makes a card that grows with its rows, AddRow lays out
 * what the rows have in common, and AddSwitchRow and AddLinkRow put the control at the right end.
 * BuildSettingsPanel hands the resulting toggles and buttons to the SettingsPanel component, which
 * gives them their behaviour.
 */
#include "menu_pages/popups/settings_panel.h"
#include "platform/device/device.h"
#include "ui_framework/style/kit.h"
#include "ui_framework/widgets/button_scale_effect.h"

namespace mosaria {
namespace {

constexpr float kRowHeight = 184;
constexpr float kRowPadding = 40;
constexpr float kTileSize = 104;
constexpr float kTileRadius = 30;
// 40 + 104 + 36 = 180: the label starts 36 to the right of the tile.
constexpr float kLabelLeft = kRowPadding + kTileSize + 36;
constexpr float kRuleHeight = 3;
constexpr float kArrowSize = 56;
constexpr float kVersionHeight = 90;

/// A card as high as its rows.
Node& AddSection(Node& list, std::string name) {
    // The zero heights are only starting values. Both the card and its inner node need the layout
    // and the fitter, since the card takes its height from Rows and Rows from its children: four
    // switch rows of 184 ask for 736 before any spacing.
    Node& card = AddCard(list, std::move(name), Sized({0, 0}));
    Node& rows = AddNode(card, "Rows", Sized({0, 0}));
    for (Node* column : {&card, &rows}) {
        column->Add<ColumnLayout>().fillWidth = true;
        column->Add<FitContent>(FitContent::Axes::Height);
    }
    // Returns the inner node, not the card, so that AddRow's child count sees rows only.
    return rows;
}

Node& AddRow(Node& section, std::string name, std::string_view icon, TextKey label, float controlWidth) {
    const bool isFirst = section.ChildCount() == 0;
    Node& row = AddNode(section, std::move(name), Sized({0, kRowHeight}));
    // The rule belongs to the lower of two rows, so the first row goes without and none is left
    // over at the card's edges. It starts in line with the label.
    if (!isFirst) {
        AddShape(row, "Rule", palette::kMist, 0,
                 [](Node& rule) { rule.DockTop(kRuleHeight, {.left = kLabelLeft, .right = kRowPadding}); });
    }
    Node& tile =
        AddShape(row, "Tile", palette::kAccentTint, kTileRadius, At(anchor::kLeft, {kRowPadding, 0}, Vec2(kTileSize)))
            .GetNode();
    AddIcon(tile, "Icon", icon, palette::kAccent, Sized(Vec2(metrics::kIconSize)));
    // Keeps the label clear of the control, with one padding on either side of it: for a link row,
    // 56 + 2 * 40 = 136 from the right edge.
    AddLabel(row, "Label", label, text_style::kBody.Size(48).Bold().Left(),
             Filling({.left = kLabelLeft, .right = controlWidth + 2 * kRowPadding}));
    return row;
}

Toggle& AddSwitchRow(Node& section, std::string name, std::string_view icon, TextKey label) {
    Toggle& toggle = AddSwitch(AddRow(section, std::move(name), icon, label, metrics::kSwitchSize.x), "Switch",
                               At(anchor::kRight, {-kRowPadding, 0}, metrics::kSwitchSize));
    // The panel decides when a switch clicks.
    toggle.GetNode().Get<ButtonScaleEffect>()->soundName.clear();
    return toggle;
}

Button& AddLinkRow(Node& section, std::string name, std::string_view icon, TextKey label) {
    Node& row = AddRow(section, std::move(name), icon, label, kArrowSize);
    AddIcon(row, "Arrow", "chevron_right", palette::kQuietInk, At(anchor::kRight, {-kRowPadding, 0}, Vec2(kArrowSize)));
    // The whole row takes the tap; the arrow is only a picture.
    return MakeTappable(row);
}

}  // namespace

void BuildSettingsPanel(Node& root) {
    auto& panel = root.Add<SettingsPanel>();
    Node& page = MakePage(panel);
    Node& list = AddScrollList(page, "List", Filling({.top = metrics::kTopBarHeight})).Content();
    panel.backBtn = &AddTopBar(page, "Settings"_loc).back;

    Node& switches = AddSection(list, "Switches");
    panel.toggleAudio = &AddSwitchRow(switches, "Sound", "sound", "Sound"_loc);
    // The panel accepts null for the music and two-row switches, but this layout provides both.
    panel.toggleMusic = &AddSwitchRow(switches, "Music", "music", "Music"_loc);
    panel.toggleVibration = &AddSwitchRow(switches, "Vibration", "vibration", "Vibration"_loc);
    panel.toggleDoubleRow = &AddSwitchRow(switches, "DoubleRow", "rows", "Two-Row Tray"_loc);

    Node& links = AddSection(list, "Links");
    panel.privacyBtn = &AddLinkRow(links, "Privacy", "shield", "Privacy Policy"_loc);
    panel.userTermsBtn = &AddLinkRow(links, "Terms", "document", "Terms of Use"_loc);

    AddLabel(list, "Version", "Mosaria " + AppInfo::Current().version, text_style::kCaption,
             Sized({0, kVersionHeight}));
}

}  // namespace mosaria
