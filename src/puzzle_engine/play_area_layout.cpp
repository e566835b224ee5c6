/*
 * Builds the node trees on which a puzzle is played and gives each component the nodes and
 * components it works with. AddPlayArea assembles the whole: the board view first, because the
 * tray needs its panel and puzzle, then the controls, the displayer and the layer for carried
 * pieces. Siblings added later lie in front, so the order of the calls is also the order of depth.
 * The references it returns are looked up in the finished tree, partly by name, so names given
 * here must match those searched for there. BuildPuzzlePiece is handed to the puzzle as a
 * template, and the last two functions build separate widgets wherever the caller places them.
 */
#include "puzzle_engine/play_area_layout.h"

#include "platform/ui/scroll_view.h"
#include "puzzle_engine/board/puzzle.h"
#include "puzzle_engine/board/puzzle_image.h"
#include "puzzle_engine/board/puzzle_image_displayer.h"
#include "puzzle_engine/board/puzzle_panel.h"
#include "puzzle_engine/input/puzzle_panel_interaction.h"
#include "puzzle_engine/input/puzzle_piece_interaction.h"
#include "puzzle_engine/tray/puzzle_pieces_panel.h"
#include "ui_framework/style/kit.h"
#include "ui_framework/tween/graphics_tweens.h"
#include "ui_framework/tween/transform_tweens.h"

namespace mosaria {
namespace {

/// A piece can be picked up by its knobs too; in cells.
constexpr float kTouchMargin = 0.2f;

constexpr Color kBoardShade = palette::kInk.WithAlpha(0.07f);
constexpr float kBoardCorner = 4;
/// Marks the board out on the palest and on the darkest background alike.
constexpr Color kBoardRim = Color::Rgb(0x808080, 0.22f);
constexpr float kBoardRimWidth = 5;
constexpr float kFrameCorner = 28;

/// Slots are 240 apart, so that knobs never touch, and the rows lie in the middle of the bar.
constexpr float kSlotGap = 90;
constexpr float kTraySidePadding = 72;
constexpr float kTrayBottomPadding = 94;
constexpr Color kTrayColor = palette::kCard;
/// The surface goes on below the rows, where the banner lies.
constexpr float kBannerRoom = 180;

constexpr float kDisplayerSide = 640;
constexpr float kPictureBorder = 16;
constexpr Vec2 kRoundButton{metrics::kTouchSize};
constexpr float kButtonGap = 24;

// `x` counts from the row's bottom right corner, so negative values go left. The button starts
// inactive, and its Group lets it fade as a whole.
Button& AddPictureButton(Node& row, std::string name, std::string_view icon, float x) {
    Button& button = AddIconButton(row, std::move(name), icon, At(anchor::kBottomRight, {x, 0}, kRoundButton));
    button.GetNode().SetActive(false).GetOrAdd<Group>();
    return button;
}

void AddSaveAndShare(Puzzle& puzzle) {
    Node& row = puzzle.GetNode().AddChild("SaveShareContent").Place(anchor::kBottomRight, {0, 0}, {0, 0});
    // Neither this node nor the row has a size; they only mark a point 28 units in from the
    // board's bottom right corner, from which the buttons are placed.
    Node& inset = row.AddChild("Buttons").Place(anchor::kBottomRight, {-28, 28}, {0, 0});
    puzzle.saveShareContent = &row;
    puzzle.savePicBtn = &AddPictureButton(inset, "SavePicBtn", "download", -kRoundButton.x - kButtonGap);
    puzzle.sharePicBtn = &AddPictureButton(inset, "SharePicBtn", "share", 0);
}

PuzzlePanel& AddBoardView(Node& root, float topInset) {
    Node& area = root.AddChild("BoardArea").Fill();
    area.Add<Clip>();
    // A child of the area and not of the view, so panning and zooming leave it where it is.
    Node& center = area.AddChild("PuzzleCenterPoint").Fill({.top = topInset});

    Node& view = area.AddChild("PuzzlePanel");
    // Gives touches beside the pieces something to land on. PuzzlePanelInteraction pans and
    // pinches only when the topmost node under the finger lies inside this view.
    view.Add<HitArea>();
    view.Add<PuzzlePanelInteraction>();
    view.Add<ScaleTween>().SetEase(Ease::OutQuad);
    auto& panel = view.Add<PuzzlePanel>();
    Node& container = view.AddChild("PuzzlePieceContainer");

    Node& board = view.AddChild("Puzzle");
    auto& puzzle = board.Add<Puzzle>();
    puzzle.puzzlePiecePrefab = BuildPuzzlePiece;
    puzzle.scrollRect = &area;
    puzzle.puzzleCenterPoint = &center;
    puzzle.puzzlePieceContainer = &container;
    // The same height at which AddTray puts its button above the tray's top edge; the two have to
    // change together.
    puzzle.trayButtonReach = kRoundButton.y + kButtonGap;
    Node& shade = AddShape(board, "Shade", kBoardShade, kBoardCorner, Filling()).GetNode();
    // Reaches 5 units beyond the shade on each side. Its corner radius grows by as much, 4 + 5 =
    // 9, so that the two curves stay parallel.
    AddShape(shade, "Rim", kBoardRim, kBoardCorner + kBoardRimWidth, Filling(Insets::All(-kBoardRimWidth)))
        .SetOutline(kBoardRimWidth);
    // Hidden until the picture is finished.
    puzzle.imgPuzzleFrame = &AddShape(board, "Frame", Color::White().WithAlpha(0), kFrameCorner, Filling());
    puzzle.imgPuzzleFinal = &board.AddChild("Final").Fill().SetActive(false).Add<RawImage>();
    puzzle.imgPuzzleFinal->SetCover(true);
    // Added after the final picture, so that the buttons lie in front of it.
    AddSaveAndShare(puzzle);
    panel.puzzle = &puzzle;
    return panel;
}

/// Its heights and its place are set by the tray itself, for one row or two.
PuzzlePiecesPanel& AddTray(Node& root, PuzzlePanel& view) {
    Node& node = root.AddChild("PuzzlePiecesPanel").SetAnchors(anchor::kBottomLeft, anchor::kBottomRight);
    // The anchors span the root's width and the size delta adds nothing to it, so the tray starts
    // full-width and without height. With the pivot at the top, a new height extends it downwards.
    node.SetPivot(anchor::kTop).SetSizeDelta({0, 0}).Add<Group>();
    auto& tray = node.Add<PuzzlePiecesPanel>();
    tray.puzzle = view.puzzle;
    tray.puzzlePanel = &view;
    tray.pieceGap = tray.rowGap = kSlotGap;
    tray.leftPadding = kTraySidePadding;
    tray.topPadding = kTrayBottomPadding;
    // Puzzle and tray point at each other; this closes the loop that AddBoardView had to leave
    // open.
    view.puzzle->puzzlePiecesPanel = &tray;

    // The negative inset puts the strip, 24 units high, just above the tray's edge, over the
    // board.
    node.AddChild("EdgeShadow")
        .DockTop(24, {.top = -24})
        .Add<Image>(palette::kShadow)
        .SetGradient(Color::White().WithAlpha(0), Color::White().WithAlpha(0.6f));
    // Starts without height and draws nothing itself. Its child Surface has the colour and follows
    // its size, so resizing this node is enough.
    tray.barBg = &AddShape(node, "BarBg", Color::Clear(), 0, AlongTop(0));
    AddShape(tray.barBg->GetNode(), "Surface", kTrayColor, 0, Filling({.bottom = -kBannerRoom}));

    Node& viewport = node.AddChild("Viewport").Fill();
    tray.piecesParent = &viewport.AddChild("Content").Place(anchor::kTopLeft, {0, 0}, {0, 0});
    tray.scorllRect = &viewport.Add<ScrollView>(*tray.piecesParent, Axis::Horizontal);
    tray.notConerPiecesParent = &node.AddChild("NotConerPieces").Fill().SetActive(false);
    // While active, it covers the rows and takes the touches meant for them. The button is added
    // after it and so stays within reach.
    tray.inputMask = &node.AddChild("InputMask").Fill().SetActive(false);
    tray.inputMask->Add<HitArea>();
    tray.openSelectViewBtn =
        &AddIconButton(node, "OpenSelectViewBtn", "grid",
                       At(anchor::kTopRight, {-kButtonGap, kRoundButton.y + kButtonGap}, kRoundButton));
    return tray;
}

RawImage& AddFramedPicture(Node& parent) {
    Node& card = AddCard(parent, "Card", Filling());
    auto& picture = card.AddChild("Picture").Fill(Insets::All(kPictureBorder)).Add<RawImage>();
    picture.SetCover(true);
    // The outer radius less the border gives both curves the same centre, so the frame is equally
    // wide round the corners.
    picture.SetCornerRadius(metrics::kCardRadius - kPictureBorder);
    return picture;
}

PuzzleImageDisplayer& AddDisplayer(Node& content, float topInset) {
    const Vec2 offset{-metrics::kMargin, -topInset - metrics::kGap};
    Node& node = content.AddChild("PuzzleImageDisplayer").Place(anchor::kTopRight, offset, Vec2(kDisplayerSide));
    CenterPivot(node).SetActive(false).Add<HitArea>();
    // AddPlayArea finds this picture again by searching for a RawImage below the node, so a second
    // one in here could be taken for it.
    AddFramedPicture(node);
    auto& displayer = node.Add<PuzzleImageDisplayer>();
    displayer.closeButton = &AddIconButton(node, "Close", "close", At(anchor::kTopRight, {28, 28}, kRoundButton));
    return displayer;
}

}  // namespace

void BuildPuzzlePiece(Node& node) {
    node.SetAnchors(anchor::kBottomLeft);
    auto& piece = node.Add<PuzzlePiece>();
    // Only the image hangs below this node. Turning it leaves the piece's own node and the touch
    // area upright.
    piece.rotationParent = &node.AddChild("Rotation").Fill();
    piece.target = &piece.rotationParent->AddChild("Image").Add<RawImage>();
    // The anchors run from -0.2 to 1.2 of the piece, so a piece 100 units wide can be touched over
    // 140.
    Node& touch = node.AddChild("TouchArea").Fill().SetAnchors(Vec2(-kTouchMargin), Vec2(1 + kTouchMargin));
    piece.touchArea = &touch.Add<HitArea>();
    // Has to follow PuzzlePiece, which its OnCreated looks up on this node and subscribes to
    // without a check.
    piece.puzzlePieceInteraction = &node.Add<PuzzlePieceInteraction>();
}

PlayArea AddPlayArea(Node& screen, float topInset) {
    Node& root = AddNode(screen, "PlayArea", Filling(), [&](Node& node) {
        // While the canvas slides, the tray's entries beyond the screen's edge must not show on the one next to it.
        node.Add<Clip>();
        // Needed by the board and the pieces: their OnStart asks for the instance and subscribes
        // to nothing if there is none.
        node.AddChild("InputGestureService").Add<InputGestureService>();
        PuzzlePiecesPanel& tray = AddTray(node, AddBoardView(node, topInset));
        node.AddChild("Controls").Fill();
        AddDisplayer(node.AddChild("DisplayContent").Fill(), topInset);
        // Outside the tray and in front of all the rest, so nothing here covers a piece while it
        // is carried.
        tray.movingPiecesParent = &node.AddChild("MovingPieces").Fill();
    });
    auto& tray = *root.FindBelow<PuzzlePiecesPanel>();
    // The displayer is inactive by now, so this search relies on FindBelow also visiting inactive
    // nodes.
    auto& displayer = *root.FindBelow<PuzzleImageDisplayer>();
    return {.root = root,
            .puzzle = *tray.puzzle,
            .puzzlePanel = *tray.puzzlePanel,
            .boardShade = *tray.puzzle->GetNode().FindChild("Shade")->Get<Image>(),
            .puzzlePiecesPanel = tray,
            .traySurface = *tray.barBg->GetNode().FindChild("Surface")->Get<Image>(),
            .trayGroup = *tray.GetNode().Get<Group>(),
            .controls = *root.FindChild("Controls"),
            .pictureDisplayer = displayer,
            .displayContent = *displayer.GetNode().Parent(),
            .displayerImage = *displayer.GetNode().FindBelow<RawImage>()};
}

PuzzleImage& AddPuzzleImage(Node& parent, const Placement& placement) {
    const auto build = [](Node& node) {
        // Invisible from the start but still active, so the AlphaTween can fade it in without
        // anything having to switch the node on.
        node.Add<Group>().SetAlpha(0);
        auto& picture = node.Add<PuzzleImage>();
        picture.image = &AddFramedPicture(node);
        picture.animationTween = &node.Add<AlphaTween>();
        picture.animationTween->playbackTime = metrics::kPopupSeconds;
    };
    return *AddNode(parent, "PuzzleImage", placement, build).Get<PuzzleImage>();
}

PuzzleImageToggle& AddPuzzleImageToggle(Node& parent, const Placement& placement) {
    const auto build = [](Node& node) {
        auto& toggle = node.Add<PuzzleImageToggle>();
        toggle.button = &AddIconButton(node, "Button", "picture", Filling());
        // Sits on the icon's own node, so the tween recolours the icon and not the button around
        // it.
        auto& tint = IconOf(*toggle.button).GetNode().Add<ColorTween>();
        tint.from = palette::kQuietInk;
        tint.to = palette::kAccent;
        toggle.animationTween = &tint;
    };
    return *AddNode(parent, "PuzzleImageToggle", placement, build).Get<PuzzleImageToggle>();
}

}  // namespace mosaria
