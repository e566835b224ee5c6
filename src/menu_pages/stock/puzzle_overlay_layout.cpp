/*
 * Builds the gameplay canvas: the puzzle overlay with its play area and top bar, and a separate
 * button for the next puzzle. The layout creates the parts and stores pointers to them in the
 * overlay and the controller, which do the work later. Tools and tray start invisible and are
 * listed in the overlay's animations, so they appear and vanish with the puzzle, while the back
 * button and the progress display stay.
 */
#include "menu_pages/stock/gameplay_menu_controller.h"
#include "menu_pages/stock/puzzle_overlay.h"
#include "puzzle_engine/play_area_layout.h"
#include "puzzle_engine/tray/puzzle_pieces_panel.h"
#include "ui_framework/style/kit.h"
#include "ui_framework/tween/graphics_tweens.h"

namespace mosaria {
namespace {

/// The bar's background reaches this far up, under any cut-out.
constexpr float kCutOutCover = 300;
constexpr Vec2 kRoundButton{metrics::kTouchSize};
constexpr float kToolGap = 24;
constexpr Vec2 kProgressSize{340, 112};
constexpr float kProgressBarHeight = 20;
constexpr float kPictureSide = 400;
constexpr float kPictureGap = 24;
constexpr Vec2 kNextButtonOffset{0, 200};
constexpr float kFadeSeconds = 0.35f;

TweenBase& AddFade(Node& node) {
    // Starts at zero, so the node stays invisible until its tween is played forward. The node may
    // already have a Group, which is then reused.
    node.GetOrAdd<Group>().SetAlpha(0);
    auto& fade = node.Add<AlphaTween>();
    fade.playbackTime = kFadeSeconds;
    return fade;
}

/// What has begun to fade out takes no more touches.
TweenBase& AddToolFade(Node& node) {
    TweenBase& fade = AddFade(node);
    // AddFade has made sure that there is a Group, so the pointer is not null here.
    Group& group = *node.Get<Group>();
    // The direction is checked on each step of the tween, so touches are cut off from the first
    // step backward and not only when the fade ends.
    fade.onProgress.Subscribe(
        group, [&fade, &group](float) { group.blocksTouches = fade.playbackDirection == PlaybackDirection::FORWARD; });
    return fade;
}

PuzzleProgressWidget& AddProgress(Node& bar) {
    Node& root = AddNode(bar, "Progress", Sized(kProgressSize));
    auto& widget = root.Add<PuzzleProgressWidget>();
    // The inset is twice the bar's height: of the 112 units, 40 are kept free at the bottom, 20
    // for the bar and 20 as a gap, which leaves 72 for the text.
    widget.label = &AddLabel(root, "Label", {}, text_style::kButton, Filling({.bottom = 2 * kProgressBarHeight}));
    widget.bar = &AddProgressBar(root, "Bar", AlongBottom(kProgressBarHeight));
    return widget;
}

void AddTools(PuzzleOverlay& overlay, Node& bar) {
    // One node holds the toggle, the filter button and the picture, so a single fade covers all
    // three.
    Node& tools = AddNode(bar, "Tools", Filling({.right = metrics::kMargin}));
    overlay.puzzleImageToggle = &AddPuzzleImageToggle(tools, At(anchor::kRight, {0, 0}, kRoundButton));
    overlay.filterPuzzlePiecesButton =
        &AddIconButton(tools, "Filter", "layers", At(anchor::kRight, {-kRoundButton.x - kToolGap, 0}, kRoundButton));
    overlay.puzzleImage =
        &AddPuzzleImage(tools, At(anchor::kTopRight, {0, -metrics::kTopBarHeight - kPictureGap}, Vec2(kPictureSide)));
    overlay.animations.push_back(&AddToolFade(tools));
}

void BuildPuzzleOverlay(Node& root) {
    auto& overlay = root.Fill().Add<PuzzleOverlay>();
    overlay.isDefault = true;

    const PlayArea area = AddPlayArea(root);
    overlay.puzzle = &area.puzzle;
    overlay.puzzlePanel = &area.puzzlePanel;
    overlay.puzzlePiecesPanel = &area.puzzlePiecesPanel;
    overlay.animations.push_back(&AddToolFade(area.trayGroup.GetNode()));
    // This screen has no selection view.
    area.puzzlePiecesPanel.openSelectViewBtn->GetNode().SetActive(false);

    Node& bar = AddNode(AddSafeArea(area.controls), "TopBar", AlongTop(metrics::kTopBarHeight));
    // As a hit target the background takes the touches that land on the bar, so they do not reach
    // the play area behind it.
    AddShape(bar, "Background", palette::kCard, 0, Filling({.top = -kCutOutCover})).SetHitTarget(true);
    overlay.backButton = &AddIconButton(bar, "Back", "back", At(anchor::kLeft, {metrics::kMargin, 0}, kRoundButton));
    overlay.puzzleProgressWidget = &AddProgress(bar);
    AddTools(overlay, bar);
}

}  // namespace

void BuildGameplayScreens(Node& screens) {
    // The canvas must already have its controller above this node, since the result is used
    // unchecked.
    auto& controller = *screens.FindAbove<GameplayMenuController>();
    // The controller gets the overlay's own puzzle, so what it starts is what the overlay listens
    // to.
    controller.puzzle = screens.AddChild("PuzzleOverlay", BuildPuzzleOverlay).Get<PuzzleOverlay>()->puzzle;
    controller.nextButton = &AddPrimaryButton(AddSafeArea(screens), "Next", "Next Puzzle"_loc,
                                              At(anchor::kBottom, kNextButtonOffset, metrics::kButtonSize), "play");
    // This fade is not added to the overlay's animations, so the overlay neither plays nor stops
    // it.
    AddFade(controller.nextButton->GetNode());
}

}  // namespace mosaria
