#include "game_screen/completion/game_over_view.h"
#include "game_screen/game_panel.h"
#include "game_screen/journey/journey_game_over_view.h"
#include "puzzle_engine/board/puzzle.h"
#include "puzzle_engine/play_area_layout.h"
#include "ui_framework/fit/safe_area.h"
#include "ui_framework/style/kit.h"

namespace mosaria {
namespace {

constexpr Color kMaskColor = Color::Rgb(0xEDECEE);
/// The bar's background reaches this far up, under any cut-out.
constexpr float kCutOutCover = 300;

void AddTopGroup(GamePanel& panel, Node& safeArea) {
    Node& top = AddNode(safeArea, "TopGroup", AlongTop(metrics::kTopBarHeight));
    panel.mObjTopGroup = &top.Add<Group>();
    AddShape(top, "TopBarBG", palette::kCard, 0, Filling({.top = -kCutOutCover})).SetHitTarget(true);
    panel.backButton = &AddIconButton(
        top, "Back", "back", At(anchor::kLeft, {metrics::kMargin, 0}, Vec2(metrics::kTouchSize)), icon_button::kSubtle);
}

void AddControls(GamePanel& panel, Node& controls) {
    Node& safeArea = controls.AddChild("SafeArea").Fill();
    safeArea.Add<SaveAreaAutoFit>();
    panel.mObjThemeContent = &safeArea.AddChild("ThemeContent").Fill().SetActive(false);
    AddTopGroup(panel, safeArea);
    panel.mNewbieToolGroup = &safeArea.AddChild("NewbieToolGroup").Fill().Add<Group>();
}

void DressPictureFrame(Image& frame) {
    frame.SetSprite(LoadSprite("art/finished_frame"));
    frame.SetCornerRadius(0);
}

}  // namespace

void BuildGamePanel(Node& root) {
    auto& panel = root.Fill().Add<GamePanel>();
    // The chooser stays in front until the board is ready.
    panel.closePreviousWhenOpened = false;
    root.Add<Group>();
    AddShape(root, "Background", palette::kPage, 0, Filling()).SetHitTarget(true);

    const PlayArea area = AddPlayArea(root);
    panel.puzzle = &area.puzzle;
    panel.puzzlePanel = &area.puzzlePanel;
    panel.puzzlePiecesPanel = &area.puzzlePiecesPanel;
    panel.trayGroup = &area.trayGroup;
    panel.displayerImage = &area.displayerImage;
    panel.mObjDisplayContent = &area.displayContent;
    DressPictureFrame(*area.puzzle.imgPuzzleFrame);
    AddControls(panel, area.controls);

    panel.gameOverView = &AddGameOverView(root);
    panel.journeyGameOverView = &AddJourneyGameOverView(root);
    panel.screenMask = &AddShape(root, "ScreenMask", kMaskColor, 0, Filling());
}

}  // namespace mosaria
