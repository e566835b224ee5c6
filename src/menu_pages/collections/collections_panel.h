#pragma once

#include <string_view>
#include <vector>

#include "model/home_category_item_view_data.h"
#include "ui_framework/menu/tab_overlay.h"

namespace mosaria {

class ListRow;
class VirtualList;

/// The tab that lists the collections.
class CollectionsPanel : public TabOverlay {
private:
    void OnStart() override;
};

/// A card for each collection. It asks the server once; after a failure it stays empty.
class CollectionsScrollListView : public Component {
public:
    static constexpr std::string_view kCardRow = "ItemPrefab";

    VirtualList* mLoopListView = nullptr;
    Node* loading = nullptr;

private:
    void OnStart() override;
    void OnShown() override;

    Routine LoadCollections();
    ListRow* ProvideCard(VirtualList& list, int index);

    std::vector<HomeCategoryItemViewData> collections_;
};

void BuildCollectionsPanel(Node& root);

}  // namespace mosaria
