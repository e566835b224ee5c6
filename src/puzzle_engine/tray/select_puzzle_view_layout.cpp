#include "puzzle_engine/tray/select_puzzle_item.h"
#include "puzzle_engine/tray/select_puzzle_view.h"
#include "ui_framework/style/kit.h"

namespace mosaria {
namespace {

/// The sheet's top edge, as a share of the screen's height.
constexpr float kSheetTop = 0.8f;
constexpr float kHeaderHeight = 184;
/// The send button stays clear of the banner.
constexpr float kBannerRoom = 174;
constexpr float kFooterHeight = kBannerRoom + metrics::kButtonSize.y + 2 * metrics::kGap;

constexpr Vec2 kTileSize{252};
constexpr float kTileGap = 24;
/// A cell, or a cluster's longer side. The rest of the tile is for knobs.
constexpr Vec2 kPieceRoom{148};
constexpr float kMarkLine = 7;
constexpr Vec2 kTickSize{60};

void AddSelectionMark(Node& mark) {
    AddShape(mark, "Rim", palette::kAccent, metrics::kCardRadius, Filling()).SetOutline(kMarkLine);
    Node& tick =
        AddShape(mark, "Tick", palette::kAccent, kFullyRounded, At(anchor::kTopRight, {-16, -16}, kTickSize)).GetNode();
    AddIcon(tick, "Icon", "check", palette::kCard, Filling(Insets::All(11)));
}

void BuildTile(Node& root) {
    auto& item = root.SetSize(kTileSize).Add<SelectPuzzleItem>();
    root.Add<Image>(palette::kPage, metrics::kCardRadius);
    item.clickBtn = &MakeTappable(root);
    item.pieceRoot = &root.AddChild("Pieces").SetSize(kPieceRoom);
    item.selectObj = &AddNode(root, "Selected", Filling(), AddSelectionMark).SetActive(false);
}

void AddTiles(SelectPuzzleView& view, Node& sheet) {
    view.scroll =
        &AddScrollView(sheet, "Tiles", Axis::Vertical, Filling({.top = kHeaderHeight, .bottom = kFooterHeight}));
    view.itemParents = &view.scroll->Content();
    auto& grid = view.itemParents->Add<GridLayout>();
    grid.cellSize = kTileSize;
    grid.spacing = Vec2(kTileGap);
    grid.alignment = anchor::kTop;
    grid.padding = {.left = metrics::kMargin, .right = metrics::kMargin, .bottom = metrics::kGap};
    view.itemParents->Add<FitContent>(FitContent::Axes::Height);
    view.selectPuzzleItem = BuildTile;
}

void AddSheet(SelectPuzzleView& view, Node& root) {
    Node& sheet = root.AddChild("Sheet").Fill().SetAnchors(anchor::kBottomLeft, {1, kSheetTop});
    sheet.Add<HitArea>();
    AddShape(sheet, "EdgeShadow", palette::kShadow, metrics::kPopupRadius, AlongTop(kHeaderHeight, -8)).SetSoftness(26);
    AddShape(sheet, "Header", palette::kCard, metrics::kPopupRadius, AlongTop(kHeaderHeight));
    AddShape(sheet, "Body", palette::kCard, 0, Filling({.top = metrics::kPopupRadius}));

    const float beside = metrics::kMargin + metrics::kTouchSize + metrics::kGap;
    AddLabel(sheet, "Title", "Select pieces"_loc, text_style::kTitle, AlongTop(kHeaderHeight, 0, beside));
    const Vec2 corner{-metrics::kMargin, (metrics::kTouchSize - kHeaderHeight) / 2};
    view.closeBtn = &AddIconButton(sheet, "Close", "close", At(anchor::kTopRight, corner, Vec2(metrics::kTouchSize)),
                                   icon_button::kSubtle);
    AddTiles(view, sheet);
    AddShape(sheet, "Divider", palette::kMist, 0, AlongBottom(3, kFooterHeight));
    view.sendBtn = &AddPrimaryButton(sheet, "Send", {},
                                     At(anchor::kBottom, {0, kBannerRoom + metrics::kGap}, metrics::kButtonSize));
    view.sendText = &LabelOf(*view.sendBtn);
}

}  // namespace

SelectPuzzleView& AddSelectPuzzleView(Node& parent, PuzzlePiecesPanel& tray) {
    const auto build = [&tray](Node& root) {
        root.SetActive(false).Add<Group>();
        auto& view = root.Add<SelectPuzzleView>();
        view.puzzlePiecesPanel = &tray;
        view.closeBtn2 = &root.AddChild("Outside").Fill().SetAnchors({0, kSheetTop}, anchor::kTopRight).Add<Button>();
        AddSheet(view, root);
    };
    return *AddNode(parent, "SelectPuzzleView", Filling(), build).Get<SelectPuzzleView>();
}

}  // namespace mosaria
