/*
 * Builds the collection page: a cover along the top, a sheet with the title and the pictures that
 * overlaps it, and a top bar and a buy button in front. The helpers add their nodes below the one
 * they are given and fill in the pointers that the panel and the grid view work with. The price
 * label is wired last, as it lies in the buy button but belongs to the grid view, so both must
 * exist by then.
 */
#include "menu_pages/collections/collection_detail_grid_view.h"
#include "menu_pages/collections/collection_detail_panel.h"
#include "menu_pages/home/gem_group_item.h"
#include "menu_pages/home/picture_rows.h"
#include "ui_framework/style/kit.h"

namespace mosaria {
namespace {

constexpr float kCoverHeight = 480;
/// The sheet with the pictures overlaps the cover by its rounded corners.
constexpr float kSheetTop = kCoverHeight - metrics::kPopupRadius;
constexpr float kTitleHeight = 180;
/// The room after the last pictures is half as high as it is wide.
constexpr float kPaddingAspect = 2;
constexpr float kBuyLift = 80;
constexpr float kPriceDiscSize = 92;
constexpr float kPriceIconSize = 60;

RawImage& AddCover(Node& root) {
    Node& band = AddShape(root, "Cover", palette::kBlankCover, 0, AlongTop(kCoverHeight)).GetNode();
    // Cuts off what is higher than the band: a cover 1080 wide with a ratio of 1.5 becomes 720
    // high, and 480 of that are seen.
    band.Add<Clip>();
    // Anchored to both sides with no extra size, the picture is as wide as the band. The ratio of
    // 1 holds until a cover is loaded.
    Node& picture = band.AddChild("Picture").SetAnchors(anchor::kLeft, anchor::kRight).SetSizeDelta({0, 0});
    picture.Add<FitAspect>(FitAspect::Mode::HeightFromWidth, 1.0f);
    return picture.Add<RawImage>();
}

CollectionDetailGridView& AddGrid(Node& root) {
    Node& sheet = AddNode(root, "Grid", Filling({.top = kSheetTop}));
    // Only as high as the title, since the list starts right below it.
    AddShape(sheet, "Sheet", palette::kPage, metrics::kPopupRadius, AlongTop(kTitleHeight));
    auto& grid = sheet.Add<CollectionDetailGridView>();
    grid.mTxtTitle = &AddLabel(sheet, "Title", {}, text_style::kHeadline.Size(72).Left(),
                               AlongTop(kTitleHeight, 0, metrics::kMargin));
    grid.loading = &AddSpinner(sheet, "Loading", Sized(Vec2(metrics::kTouchSize))).SetActive(false);

    VirtualList& list = AddVirtualList(sheet, "List", Axis::Vertical, Filling({.top = kTitleHeight}));
    // Both template names must be the ones that ProvideRow asks for, and the row built here must
    // hold the component that it looks up.
    list.AddTemplate(std::string(CollectionDetailGridView::kPicturesRow), BuildLibraryPictureRow, metrics::kGap);
    list.AddTemplate(std::string(CollectionDetailGridView::kPaddingRow),
                     [](Node& row) { row.Add<FitAspect>(FitAspect::Mode::HeightFromWidth, kPaddingAspect); });
    grid.mLoopListView = &list;
    return grid;
}

Text& AddPrice(const Button& buy) {
    // The row that holds the button's label also takes the disc and the price, so that they are
    // laid out together.
    Node& row = *LabelOf(buy).GetNode().Parent();
    Node& disc = AddShape(row, "Disc", palette::kCard, kFullyRounded, Sized(Vec2(kPriceDiscSize))).GetNode();
    AddIcon(disc, "Diamond", "diamond", Color::White(), Sized(Vec2(kPriceIconSize)));
    return AddLabel(row, "Price", {}, text_style::kButton.In(palette::kCard), Sized({0, 0}));
}

}  // namespace

void BuildCollectionDetailPanel(Node& root) {
    auto& panel = root.Add<CollectionDetailPanel>();
    Node& page = MakePage(panel);
    panel.mListBG = &AddCover(root);
    // Added after the cover, so that the sheet lies over the cover's lower edge.
    panel.mGridView = &AddGrid(root);
    // The cover and the pictures run under any cut-out; the controls stay clear of it, in front of them.
    page.MoveToLast();

    const TopBar bar = AddTopBar(page, {});
    panel.btnBack = &bar.back;
    panel.gemGroupItem = &AddGemGroupItem(bar.root, {-metrics::kMargin, 0});

    panel.btnBuy =
        &AddPrimaryButton(page, "Buy", "Unlock"_loc, At(anchor::kBottom, {0, kBuyLift}, metrics::kButtonSize));
    panel.mGridView->mTxtCount = &AddPrice(*panel.btnBuy);
}

}  // namespace mosaria
