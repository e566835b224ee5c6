/*
 * Logs the start of the collections tab and fills its list of cards from a single request. The
 * list is initialized only once the request has ended, and ProvideCard then fills a card from the
 * entry of collections_ with the same index.
 */
#include "menu_pages/collections/collections_panel.h"

#include "ads_analytics/analytics/app_analytic_handler.h"
#include "menu_pages/home/collection_card.h"
#include "platform/ui/virtual_list.h"
#include "services/media/collections_list_manager.h"

namespace mosaria {

void CollectionsPanel::OnStart() {
    TabOverlay::OnStart();
    AppAnalyticHandler::LogEvent(AppAnalyticEventName::collections_page_show);
}

void CollectionsScrollListView::OnStart() {
    Spawn(*this, LoadCollections());
}

void CollectionsScrollListView::OnShown() {
    mLoopListView->Refresh();
}

Routine CollectionsScrollListView::LoadCollections() {
    auto request = RequestCollections();
    auto collections = co_await request;
    // After a failure collections_ stays empty; the spinner still goes, and the list is
    // initialized with no cards.
    if (collections) collections_ = *std::move(collections);
    loading->SetActive(false);
    mLoopListView->Initialize(static_cast<int>(collections_.size()),
                              std::bind_front(&CollectionsScrollListView::ProvideCard, this));
}

ListRow* CollectionsScrollListView::ProvideCard(VirtualList& list, int index) {
    ListRow& row = list.NewRow(kCardRow);
    row.GetNode().Get<CollectionsPictureItemComponent>()->SetItemData(collections_[index]);
    return &row;
}

}  // namespace mosaria
