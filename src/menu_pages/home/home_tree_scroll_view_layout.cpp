/*
 * Puts the feed together: the root gets the view, its curtain, the list and the place for the
 * pinned bar, and the list gets a template for each kind of row added here. The builders make only
 * the fixed parts of a row; HomeTreeScrollView connects and fills them when the list asks for one.
 */
#include "menu_pages/home/category_bar.h"
#include "menu_pages/home/collection_card.h"
#include "menu_pages/home/home_tree_scroll_view.h"
#include "menu_pages/home/library_page_view.h"
#include "menu_pages/home/picture_rows.h"
#include "ui_framework/style/kit.h"

namespace mosaria {
namespace {

constexpr float kSpinnerRowHeight = 170;
constexpr Vec2 kSpinnerSize{84};
constexpr float kWaitingRowHeight = 1040;
constexpr float kEndRowHeight = 190;
constexpr float kEndIconSize = 60;
constexpr float kEndGap = 14;

void BuildSpinnerRow(Node& row) {
    AddSpinner(row.SetHeight(kSpinnerRowHeight), "Spinner", Sized(kSpinnerSize));
}

void BuildWaitingRow(Node& row) {
    // All three states are built into the same row. FillRow later switches between them through
    // the pointers kept here.
    auto& waiting = row.SetHeight(kWaitingRowHeight).Add<FeedWaitingRow>();
    waiting.loading = &AddSpinner(row, "Loading", Sized(kSpinnerSize));
    waiting.empty = &AddEmptyState(row, "Empty", "picture", "No pictures here yet"_loc).root;
    // Kept in a local because two parts are needed: the root to show or hide it, and the action
    // for its button.
    const EmptyState failed = AddTryAgainState(row, "Failed");
    waiting.failed = &failed.root;
    waiting.tryAgain = failed.action;
}

void BuildEndLogo(Node& row) {
    Node& logo = AddNode(row.SetHeight(kEndRowHeight), "Logo", Filling({.bottom = metrics::kGap}));
    logo.Add<LabelRow>(kEndGap);
    AddIcon(logo, "Icon", "puzzle_filled", palette::kFaint, Sized(Vec2(kEndIconSize)));
    AddWordmark(logo, "Name", text_style::kButton.In(palette::kFaint), Sized({0, 0}));
}

}  // namespace

void BuildHomeFeed(Node& root) {
    auto& feed = root.Add<HomeTreeScrollView>();
    feed.curtain = &root.Add<Group>();
    feed.mLoopListView = &AddVirtualList(root, "List", Axis::Vertical, Filling());
    // A child of the root and not of the list, so it stays at the top while the rows scroll.
    feed.mStickeyHeadItemTopPosition = &AddNode(root, "Pinned", AlongTop(kCategoryBarHeight));

    const auto addRow = [&](FeedRowKind kind, Template build, float gap = 0) {
        // ProvideRow asks for rows by this same name, so a kind must be added here before the plan
        // may contain it.
        feed.mLoopListView->AddTemplate(HomeTreeScrollView::TemplateName(kind), std::move(build), gap);
    };
    addRow(FeedRowKind::Spinner, BuildSpinnerRow);
    addRow(FeedRowKind::Banner, BuildLibraryPageView);
    addRow(FeedRowKind::CategoryBar, BuildCategoryBar);
    addRow(FeedRowKind::ListLoading, BuildWaitingRow);
    // Picture rows and collection cards ask for a gap. The other kinds keep the default of 0, and
    // the end row makes its own space with the inset below its logo.
    addRow(FeedRowKind::Pictures, BuildLibraryPictureRow, metrics::kGap);
    addRow(FeedRowKind::Collection, BuildCollectionCard, metrics::kGap);
    addRow(FeedRowKind::EndLogo, BuildEndLogo);
}

}  // namespace mosaria
