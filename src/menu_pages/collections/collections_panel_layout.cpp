/*
 * Builds the collections tab: a title bar with the gem count, and below it the list of cards with
 * its spinner.
 */
#include "menu_pages/collections/collections_panel.h"
#include "menu_pages/home/collection_card.h"
#include "menu_pages/home/gem_group_item.h"
#include "menu_pages/home/main_menu_bar.h"
#include "ui_framework/style/kit.h"

namespace mosaria {
namespace {

void BuildCollectionsList(Node& root) {
    auto& view = root.Add<CollectionsScrollListView>();
    view.loading = &AddSpinner(root, "Loading", Sized(Vec2(metrics::kTouchSize)));
    view.mLoopListView = &AddVirtualList(root, "List", Axis::Vertical, Filling());
    // The name must match the one that ProvideCard asks for, and the builder must give the row the
    // component that ProvideCard fills.
    view.mLoopListView->AddTemplate(std::string(CollectionsScrollListView::kCardRow), BuildCollectionCard,
                                    metrics::kGap);
}

}  // namespace

void BuildCollectionsPanel(Node& root) {
    Node& page = MakeTab(root.Add<CollectionsPanel>(), false, kMainMenuBarHeight);
    AddNode(page, "Cards", Filling({.top = metrics::kTopBarHeight}), BuildCollectionsList);
    AddGemGroupItem(AddTitleBar(page, "Collections"_loc), {-metrics::kMargin, 0});
}

}  // namespace mosaria
