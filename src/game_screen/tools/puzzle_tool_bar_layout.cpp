/*
 * Builds the tool bar: five buttons set out from the right edge, the name of the journey mode, the
 * tips that point at the tools and the offer of hints. CenterOf gives both a button and its tip
 * their place, which keeps the two aligned. AddToolBar fills in the pointers of PuzzleToolBar and
 * takes some of them from the theme panel, so AddThemePanel has to run first. Each button is also
 * registered with that panel, to follow the theme.
 */
#include "ads_analytics/ads/get_tips_ad_item.h"
#include "game_screen/tools/hint_button.h"
#include "game_screen/tools/puzzle_theme_change_panel.h"
#include "game_screen/tools/puzzle_tool_bar.h"
#include "game_screen/tools/tool_tips.h"
#include "game_screen/tools/tools_layout.h"
#include "puzzle_engine/play_area_layout.h"
#include "ui_framework/style/kit.h"
#include "ui_framework/widgets/custom_state_button.h"

namespace mosaria {
namespace {

/// The tools' places, counted from the right.
enum Slot { kHint, kBackground, kPicture, kClear, kEdge };

constexpr Vec2 kToolSize{metrics::kTouchSize};
constexpr float kToolPitch = 164;
constexpr Vec2 kBadgeSize{74, 54};
constexpr Vec2 kModeNameSize{560, 96};

constexpr Vec2 kBubbleSize{800, 164};
/// A bubble keeps within the margins of a phone, which is this wide.
constexpr float kNarrowestBar = 1179;
constexpr Vec2 kPointerSize{44};
/// From the bar's top to the point of a tip.
constexpr float kTipTop = 168;

/// From the bar's right edge.
float CenterOf(Slot slot) {
    // Negative, because x grows to the right and the edge is at 0. Each slot moves 164 further
    // left, so kPicture, which is 2, lies 328 left of the hint.
    return -metrics::kMargin - kToolSize.x / 2 - kToolPitch * static_cast<int>(slot);
}

Button& AddToolButton(Node& bar, PuzzleThemeChangePanel& themes, std::string name, const char* icon, Slot slot) {
    // The right anchor places the button's right edge, so half a width is added to its centre. For
    // kHint that leaves just the margin.
    Button& button =
        AddIconButton(bar, std::move(name), icon, At(anchor::kRight, {CenterOf(slot) + kToolSize.x / 2, 0}, kToolSize));
    DressToolButton(themes, button, icon);
    return button;
}

CustomStateButton& AddStateTool(Node& bar, PuzzleThemeChangePanel& themes, std::string name, const char* icon,
                                Slot slot) {
    Node& node = AddToolButton(bar, themes, std::move(name), icon, slot).GetNode();
    // DressToolButton has already added this component on the way through AddToolButton.
    auto& look = *node.Get<CustomStateButton>();
    look.isNeedHideBg = true;
    look.imgSelectedBg =
        &AddShape(*node.FindChild("Face"), "Selected", palette::kAccent, kFullyRounded, Filling(Insets::All(5)));
    // The disc lies over the face and covers its icon, so it carries a copy in the card's colour.
    AddIcon(look.imgSelectedBg->GetNode(), "Icon", icon, palette::kCard, Sized(kToolSize / 2.0f));
    return look;
}

HintButton& AddHintButton(Node& bar, PuzzleThemeChangePanel& themes) {
    Node& node = AddToolButton(bar, themes, "Hint", "hint", kHint).GetNode();
    auto& hint = node.Add<HintButton>();
    // Between the button and its face, so that neither the badge nor the press effect is disturbed.
    hint.tipsBtnTransform = &node.AddChild("Wiggle").Fill();
    // Only after AddToolButton, which registers the plate by the path Face/Fill from the button;
    // below Wiggle that path no longer leads to it.
    node.FindChild("Face")->SetParent(*hint.tipsBtnTransform, Node::Keep::Local);
    hint.imgTxtTipBg =
        &AddShape(node, "Badge", palette::kAccent, kFullyRounded, At(anchor::kTopRight, {26, 18}, kBadgeSize));
    hint.badgeColor = Color::Rgb(0x589371);
    hint.emptyBadgeColor = Color::Rgb(0x7E8682);
    Node& badge = hint.imgTxtTipBg->GetNode();
    // Reaches 3 units beyond the badge and is 4 wide, so that it overlaps the badge's edge.
    AddShape(badge, "Rim", palette::kCard, kFullyRounded, Filling(Insets::All(-3))).SetOutline(4);
    hint.txtTipCount =
        &AddLabel(badge, "Count", {}, text_style::kCaption.Bold().In(palette::kCard), Filling({.left = 7, .right = 7}));
    // The count and the two icons share the same spot, because ShowOnBadge leaves one of them
    // active.
    hint.imgUnlimitedTipIcon = &AddIcon(badge, "Unlimited", "infinity", palette::kCard, Sized({50, 50})).GetNode();
    hint.objVideoIcon = &AddIcon(badge, "Video", "video", palette::kCard, Sized({42, 42})).GetNode();
    return hint;
}

Text& AddModeName(Node& bar) {
    Node& pill = AddShape(bar, "Mode", palette::kAccent, kFullyRounded, Sized(kModeNameSize)).GetNode();
    // The label sits directly in the pill, since the tool bar shows and hides the label's parent.
    return AddLabel(pill, "JourneyGameText", {}, text_style::kButton.In(palette::kCard),
                    Filling({.left = metrics::kGap, .right = metrics::kGap}));
}

/// It grows out of its point, which touches the tool.
Node& AddTip(Node& layer, std::string name, TextKey text, Slot slot) {
    // A node without size at the tip's point; bubble and pointer hang below it.
    Node& tip =
        AddNode(layer, std::move(name), At(anchor::kTopRight, {CenterOf(slot), -kTipTop}, {0, 0})).SetActive(false);
    const float inset = metrics::kMargin + kBubbleSize.x / 2;
    // Moves the bubble sideways to stay within the margins while the pointer remains under its
    // tool. With a margin of 40 and a tool 120 wide, kBackground is centred at -264 and the bubble
    // may lie between -739 and -440, so it shifts by -176. The lower bound stays below the upper
    // one as long as the margin is under 189.
    const float shift = std::clamp(CenterOf(slot), inset - kNarrowestBar, -inset) - CenterOf(slot);
    Node& bubble =
        AddCard(tip, "Bubble", At(anchor::kTop, {shift, -26}, kBubbleSize), metrics::kCardRadius, palette::kAccent);
    // The square turns about its centre, 30 below the point. Half its diagonal is about 31, so the
    // upper corner just reaches the point, and the lower part runs into the bubble, which starts
    // at 26.
    CenterPivot(AddShape(tip, "Pointer", palette::kAccent, 8, At(anchor::kTop, {0, -8}, kPointerSize)).GetNode())
        .SetRotation(45);
    AddLabel(bubble, "Text", text, text_style::kBody.Bold().In(palette::kCard).Wrapped(),
             Filling({.left = 36, .right = 36, .top = 20, .bottom = 20}));
    return tip;
}

ToolTips& AddTips(Node& layer) {
    auto& tips = layer.Add<ToolTips>();
    // From left to right on the bar. The hint has no bubble among these; PuzzleToolBar makes its
    // button wiggle instead.
    tips.tips = {&AddTip(layer, "EdgeTip", "Tap to see only the edge pieces"_loc, kEdge),
                 &AddTip(layer, "ClearTip", "Tap to sweep loose pieces back into the tray"_loc, kClear),
                 &AddTip(layer, "PictureTip", "Tap to see the whole picture"_loc, kPicture),
                 &AddTip(layer, "BackgroundTip", "Tap to change the background"_loc, kBackground)};
    return tips;
}

}  // namespace

PuzzleToolBar& AddToolBar(Node& topBar, Node& tipsLayer, const PlayArea& area, PuzzleThemeChangePanel& themes) {
    Node& bar = AddNode(topBar, "ToolBar", Filling());
    auto& tools = bar.Add<PuzzleToolBar>();
    tools.puzzle = &area.puzzle;
    tools.puzzlePanel = &area.puzzlePanel;
    tools.puzzlePiecesPanel = &area.puzzlePiecesPanel;
    tools.pictureDisplayer = &area.pictureDisplayer;
    tools.gamePanel = themes.gamePanel;
    // The card with the swatches, not the panel's own node, which has to stay active.
    tools.bgChangeView = &themes.GetNode().Child(0);

    tools.btnSort = &AddStateTool(bar, themes, "Edge", "edge", kEdge);
    tools.btnClear = &AddStateTool(bar, themes, "Clear", "broom", kClear);
    tools.btnShowPicture = &AddStateTool(bar, themes, "Picture", "picture", kPicture);
    tools.btnChangeBG = &AddStateTool(bar, themes, "Themes", "palette", kBackground);
    tools.tipsButton = &AddHintButton(bar, themes);
    tools.journeyGameText = &AddModeName(bar);
    tools.toolTips = &AddTips(tipsLayer);
    // On the left, because the reference picture opens on the right.
    const Placement underBack =
        At(anchor::kTopLeft, {metrics::kMargin, -metrics::kTopBarHeight - metrics::kGap}, GetTipsAdItem::kSize);
    // The builder must leave a GetTipsAdItem on the node, which is fetched from it here.
    tools.adItem = AddNode(bar, "HintOffer", underBack, BuildGetTipsAdItem).Get<GetTipsAdItem>();
    return tools;
}

}  // namespace mosaria
