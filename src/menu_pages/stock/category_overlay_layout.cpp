/*
 * Builds the category page and the templates for its cards. A card is split by kPictureShare into
 * a square picture on the left and a grid of piece counts on the right; CategoryOverlay and
 * PuzzleItemWidget make copies of the templates as they load.
 */
#include "menu_pages/stock/category_overlay.h"
#include "menu_pages/stock/stock_layout.h"

namespace mosaria {
namespace {

constexpr Vec2 kCardSize{880, 440};
constexpr float kBorder = 24;
/// The share of a card's width that its picture takes, which makes the picture square.
constexpr float kPictureShare = kCardSize.y / kCardSize.x;
constexpr int kOptionColumns = 2;
constexpr Vec2 kOptionShape{200, 120};
constexpr float kOptionGap = 20;

void BuildOption(Node& root) {
    Button& button = AddSecondaryButton(root, "Option", {}, Filling());
    button.GetNode().Add<PuzzleSettingWidget>().label = &LabelOf(button);
    // Drops the row's padding to leave the small button's width to the label.
    button.GetNode().FindBelow<LabelRow>()->padding = {};
}

void BuildPuzzleCard(Node& root) {
    auto& widget = root.Add<PuzzleItemWidget>();
    // On the root itself, where PuzzleItemWidget::OnCreated looks for it.
    root.Add<Button>();
    Node& card = AddCard(root, "Card", Filling(), metrics::kCardRadius + kBorder);

    const PictureFrame view = AddPictureFrame(card, "View", Filling(Insets::All(kBorder)));
    // The share is 440 / 880 = 0.5, so the picture has the left 440 of the card, and 392 by 392
    // within the border.
    view.root.SetAnchors(anchor::kBottomLeft, {kPictureShare, 1});
    // The whole card takes the press, but only the picture shrinks, about its centre.
    AddPressEffect(root, CenterPivot(view.root), 0.97f);
    widget.icon = &view.picture;

    Node& options = AddNode(card, "Options", Filling({.right = kBorder}));
    auto& grid = options.SetAnchors({kPictureShare, 0}, anchor::kTopRight).Add<GridLayout>();
    grid.columns = kOptionColumns;
    grid.cellSize = kOptionShape;
    // Two columns ask for 2 * 200 + 20 = 420, while the right half less its border has 416, so the
    // cell size is a shape to scale and not a fixed size.
    grid.scaleCells = true;
    grid.spacing = Vec2(kOptionGap);
    grid.alignment = anchor::kCenter;
    widget.settingsParent = &options;
    widget.puzzleSettingsPrefab = BuildOption;
}

}  // namespace

void BuildCategoryOverlay(Node& root) {
    auto& page = root.Add<CategoryOverlay>();
    // The tabs have to stay visible beneath while the page slides over them.
    page.closePreviousWhenOpened = false;
    Node& area = MakePage(page);
    AddSlide(root);

    const TopBar bar = AddTopBar(area, {});
    page.backButton = &bar.back;
    page.categoryName = &bar.title;
    page.list = &AddScrollList(area, "List", Filling({.top = metrics::kTopBarHeight}));
    page.puzzlesParent = &AddCardGrid(page.list->Content(), "Puzzles", kCardSize);
    page.puzzleWidgetPrefab = BuildPuzzleCard;
}

}  // namespace mosaria
