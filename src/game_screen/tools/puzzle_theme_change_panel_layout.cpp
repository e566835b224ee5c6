/*
 * Builds the theme panel and connects it to what it recolours. AddThemePanel binds the background,
 * the board's shade and the tray, then adds the card with the swatches and the close button.
 * DressBackButton and DressToolButton enter further buttons in the panel's lists and give each a
 * light and a dark icon. The panel keeps plain pointers to all of these, so they must live as long
 * as themes can change.
 */
#include "game_screen/tools/puzzle_theme_change_panel.h"
#include "game_screen/tools/tools_layout.h"
#include "platform/io/resources.h"
#include "puzzle_engine/play_area_layout.h"
#include "puzzle_engine/tray/puzzle_pieces_panel.h"
#include "ui_framework/style/kit.h"
#include "ui_framework/widgets/custom_state_button.h"

namespace mosaria {
namespace {

constexpr int kColumns = 5;
constexpr Vec2 kSwatchSize{164};
constexpr float kSwatchGap = 42;
constexpr float kPadding = 48;
// Five columns and two rows with gaps between them and padding around: 5 * 206 - 42 + 96 = 1084
// wide, 328 + 42 + 96 = 466 high.
constexpr Vec2 kCardSize{kColumns * (kSwatchSize.x + kSwatchGap) - kSwatchGap + 2 * kPadding,
                         2 * kSwatchSize.y + kSwatchGap + 2 * kPadding};
constexpr float kSwatchRim = 6;
constexpr float kChosenRim = 9;
constexpr Color kCardRim = Color::White().WithAlpha(0.35f);
constexpr Color kCardShadow = Color::Black().WithAlpha(0.25f);

/// Icons are drawn in white, which is what the dark theme wants. The others get a copy in ink.
SpritePtr InkedIcon(std::string_view icon) {
    constexpr std::string_view kWhite = "#fff", kInk = "#24302A";
    auto drawing = ReadResource(fmt::format("icons/{}", icon));
    if (!drawing) return nullptr;
    std::string svg = *drawing;
    // The search resumes at the inserted ink, which does not contain kWhite, so the loop ends
    // after the last match.
    for (auto at = svg.find(kWhite); at != std::string::npos; at = svg.find(kWhite, at))
        svg.replace(at, kWhite.size(), kInk);
    return Sprite::FromSvg(std::move(svg));
}

/// Gives the icon, which takes its colour from its sprite from now on.
Image& DressPlate(PuzzleThemeChangePanel& themes, Button& button) {
    // The button must still have its Image at Face/Fill when this runs. Being in this list is what
    // lets ApplyTheme recolour the plate.
    themes.imgColorBGList.push_back(button.GetNode().FindChild("Face/Fill")->Get<Image>());
    IconOf(button).SetColor(Color::White());
    return IconOf(button);
}

void AddSwatch(Node& grid, ToggleGroup& group, int index) {
    Node& node = grid.AddChild("Theme");
    // The first swatch starts on, to match the theme that the panel applies when it is created.
    auto& toggle = node.Add<Toggle>(index == 0);
    toggle.SetGroup(&group);
    Node& face = node.AddChild("Face").Fill();
    AddPressEffect(node, face);
    AddShadow(face, metrics::kCardRadius);
    // Drawn 3 units in from each side, so that the sample's edge does not show outside the rim.
    AddShape(face, "Sample", Color::White(), metrics::kCardRadius, Filling(Insets::All(kSwatchRim / 2)))
        .SetSprite(LoadSprite(fmt::format("UI/swatch/Frame{}", index)));
    AddShape(face, "Rim", palette::kCard, metrics::kCardRadius, Filling()).SetOutline(kSwatchRim);

    // Takes its first state from the toggle directly, because the subscription below only reports
    // later changes.
    Node& mark = face.AddChild("Chosen").Fill().SetActive(toggle.IsOn());
    // The ring lies 9 units outside the swatch and its radius grows by the same 9, which keeps the
    // corners parallel. Its line is one unit wider than that offset, so that no gap opens between
    // the two.
    AddShape(mark, "Ring", palette::kAccent, metrics::kCardRadius + kChosenRim, Filling(Insets::All(-kChosenRim)))
        .SetOutline(kChosenRim + 1);
    Node& tick = AddShape(mark, "Tick", palette::kCard, kFullyRounded, Sized({72, 72})).GetNode();
    AddIcon(tick, "Icon", "check", palette::kAccent, Filling(Insets::All(12)));
    toggle.OnValueChanged.Subscribe(mark, [&mark](bool isOn) { mark.SetActive(isOn); });
}

void AddCardOfSwatches(PuzzleThemeChangePanel& themes, Node& holder) {
    // The card must be the holder's first child: ClosePanel and the tool bar both reach it as
    // Child(0).
    Node& card = AddNode(holder, "ThemeContent",
                         At(anchor::kTopRight, {-metrics::kMargin, -metrics::kTopBarHeight - 28}, kCardSize));
    card.SetActive(false).Add<HitArea>();
    AddShadow(card, metrics::kPopupRadius, kCardShadow);
    themes.selectViewBG = &AddShape(card, "Surface", palette::kCard, metrics::kPopupRadius, Filling());
    themes.selectViewBG->SetFit(Image::Fit::Cover);
    AddShape(card, "Rim", kCardRim, metrics::kPopupRadius, Filling()).SetOutline(3);

    themes.toggleGroupObj = &AddNode(card, "Themes", Filling(Insets::All(kPadding)));
    auto& grid = themes.toggleGroupObj->Add<GridLayout>();
    grid.cellSize = kSwatchSize;
    grid.spacing = Vec2(kSwatchGap);
    grid.columns = kColumns;
    auto& group = themes.toggleGroupObj->Add<ToggleGroup>();
    // The order of adding matters, since the panel numbers the toggles in the order in which it
    // finds them.
    for (int index = 0; index < PuzzleThemeChangePanel::kThemeCount; ++index)
        AddSwatch(*themes.toggleGroupObj, group, index);

    // It takes the cell that the swatches leave free.
    Node& lastCell = themes.toggleGroupObj->AddChild("CloseCell");
    themes.closeButton = &AddIconButton(lastCell, "Close", "close", Sized(Vec2(metrics::kTouchSize)));
    // The close button changes its plate and icon with the theme like any tool.
    DressToolButton(themes, *themes.closeButton, "close");
}

}  // namespace

// This button gets no CustomStateButton. The panel holds both of its sprites and swaps them itself
// in ApplyTheme.
void DressBackButton(PuzzleThemeChangePanel& themes, Button& back) {
    themes.backBtnImage = &DressPlate(themes, back);
    themes.backBtnSprite = InkedIcon("back");
    // The name follows the theme and not the ink: this is the white drawing, shown while the dark
    // theme is on.
    themes.blackBackBtnSprite = IconSprite("back");
}

// Adds a component and two list entries at each call, so call it once for a button.
void DressToolButton(PuzzleThemeChangePanel& themes, Button& button, const char* icon) {
    auto& look = button.GetNode().Add<CustomStateButton>();
    look.imgBg = &DressPlate(themes, button);
    look.imgWhiteTheme = InkedIcon(icon);
    look.imgBlackTheme = IconSprite(icon);
    themes.toolButtonList.push_back(&look);
}

PuzzleThemeChangePanel& AddThemePanel(Node& safeArea, GamePanel& panel, const PlayArea& area, Image& background) {
    Node& holder = AddNode(safeArea, "PuzzleThemeChangePanel", Filling());
    auto& themes = holder.Add<PuzzleThemeChangePanel>();
    themes.gamePanel = &panel;
    themes.imgBG = &background;
    themes.imgShadowBG = &area.boardShade;
    themes.imgBarBG = &area.traySurface;
    for (Image* textured : {themes.imgBG, themes.imgBarBG}) textured->SetFit(Image::Fit::Cover);
    DressToolButton(themes, *area.puzzlePiecesPanel.openSelectViewBtn, "grid");
    AddCardOfSwatches(themes, holder);
    return themes;
}

}  // namespace mosaria
