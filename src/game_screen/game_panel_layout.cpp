/*
 * Builds the game screen's node tree and fills the pointers that GamePanel leaves open for its
 * layout. BuildGamePanel adds the background, the play area, the controls and both end panels in
 * turn, with the screen mask last. The PlayArea that AddPlayArea returns ties these steps
 * together: the panel, the theme panel and the tool bar are all wired to its parts.
 */
#include "game_screen/completion/game_over_view.h"
#include "game_screen/game_panel.h"
#include "game_screen/journey/journey_game_over_view.h"
#include "game_screen/tools/puzzle_theme_change_panel.h"
#include "game_screen/tools/tools_layout.h"
#include "puzzle_engine/board/puzzle.h"
#include "puzzle_engine/play_area_layout.h"
#include "puzzle_engine/tray/select_puzzle_view.h"
#include "ui_framework/fit/safe_area.h"
#include "ui_framework/style/kit.h"

namespace mosaria {
namespace {

constexpr Color kMaskColor = Color::Rgb(0xEDECEE);
/// The bar's background reaches this far up, under any cut-out.
constexpr float kCutOutCover = 300;
constexpr float kBarShadowHeight = 20;
/// The finished picture's frame, beyond the board's edge.
constexpr float kPictureFrameWidth = 121;

void AddTopGroup(GamePanel& panel, Node& safeArea, PuzzleThemeChangePanel& themes) {
    Node& top = AddNode(safeArea, "TopGroup", AlongTop(metrics::kTopBarHeight));
    panel.mObjTopGroup = &top.Add<Group>();
    themes.topBarBG = &AddShape(top, "TopBarBG", palette::kCard, 0, Filling({.top = -kCutOutCover}));
    themes.topBarBG->SetHitTarget(true);
    // The strip is pushed down by its own 20 units, so it hangs just below the bar and fades out
    // from there.
    AddShape(top, "EdgeShadow", palette::kShadow, 0, AlongBottom(kBarShadowHeight, -kBarShadowHeight))
        .SetGradient(Color::White().WithAlpha(0.6f), Color::White().WithAlpha(0));
    panel.backButton =
        &AddIconButton(top, "Back", "back", At(anchor::kLeft, {metrics::kMargin, 0}, Vec2(metrics::kTouchSize)));
    DressBackButton(themes, *panel.backButton);
}

// The theme panel is made before the top bar because AddTopGroup hands it the bar's background and
// back button.
void AddControls(GamePanel& panel, const PlayArea& area, Image& background) {
    Node& safeArea = area.controls.AddChild("SafeArea").Fill();
    safeArea.Add<SaveAreaAutoFit>();
    PuzzleThemeChangePanel& themes = AddThemePanel(safeArea, panel, area, background);
    // Relies on AddThemePanel making the content its first child. Hiding that child leaves the
    // theme panel's own node active.
    panel.mObjThemeContent = &themes.GetNode().Child(0);
    AddTopGroup(panel, safeArea, themes);
    // Puts the theme panel after the top bar among the siblings, although it was made first. The
    // group added next still follows it.
    themes.GetNode().MoveToLast();
    panel.mNewbieToolGroup = &safeArea.AddChild("NewbieToolGroup").Fill().Add<Group>();
    // Needs both groups in place, since it receives their nodes.
    panel.puzzleToolBar = &AddToolBar(panel.mObjTopGroup->GetNode(), panel.mNewbieToolGroup->GetNode(), area, themes);
}

void DressPictureFrame(GamePanel& panel, Image& frame) {
    frame.SetSprite(LoadSprite("art/finished_frame"));
    frame.SetCornerRadius(0);
    panel.pictureFrameWidth = kPictureFrameWidth;
}

}  // namespace

void BuildGamePanel(Node& root) {
    auto& panel = root.Fill().Add<GamePanel>();
    // The chooser stays in front until the board is ready.
    panel.closePreviousWhenOpened = false;
    root.Add<Group>();
    Image& background = AddShape(root, "Background", palette::kPage, 0, Filling());
    background.SetHitTarget(true);

    const PlayArea area = AddPlayArea(root);
    panel.puzzle = &area.puzzle;
    panel.puzzlePanel = &area.puzzlePanel;
    panel.puzzlePiecesPanel = &area.puzzlePiecesPanel;
    panel.trayGroup = &area.trayGroup;
    panel.displayerImage = &area.displayerImage;
    panel.mObjDisplayContent = &area.displayContent;
    // The frame belongs to the puzzle, so this has to wait until AddPlayArea has built it.
    DressPictureFrame(panel, *area.puzzle.imgPuzzleFrame);
    AddControls(panel, area, background);
    AddSelectPuzzleView(area.root, area.puzzlePiecesPanel);

    panel.gameOverView = &AddGameOverView(root);
    panel.journeyGameOverView = &AddJourneyGameOverView(root);
    // Added after everything else so that it covers the end panels too.
    panel.screenMask = &AddShape(root, "ScreenMask", kMaskColor, 0, Filling());
}

}  // namespace mosaria
