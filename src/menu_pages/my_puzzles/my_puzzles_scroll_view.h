#pragma once

#include <string_view>
#include <vector>

#include "model/home_category_item_view_data.h"
#include "model/picture_item_view_data.h"
#include "platform/scene/node.h"

namespace mosaria {

class ListRow;
class Toggle;
class VirtualList;

/// The player's puzzles in progress, finished puzzles or collections, newest first, as three toggles choose.
class MyPuzzlesScrollView : public Component {
public:
    static constexpr std::string_view kPicturesRow = "HomeItemPrefab";
    static constexpr std::string_view kCardRow = "ItemPrefab";

    VirtualList* mLoopListView = nullptr;
    /// One of them is on.
    Toggle* progressImageToggle = nullptr;
    Toggle* finishImageToggle = nullptr;
    Toggle* collectionToggle = nullptr;
    Node* objPuzzleEmptyTip = nullptr;
    Node* objFinishEmptyTip = nullptr;
    Node* objCollectionEmptyTip = nullptr;

    /// Fills the list for the first time; from then on it is filled anew whenever it is shown.
    void InitView();

private:
    void OnCreated() override;
    void OnShown() override { RefreshListView(); }

    void RefreshListView();
    void ReadAppRecord();
    void OnColumnsChanged(int formerColumns);
    ListRow* ProvideRow(VirtualList& list, int index);

    /// At most one of the two holds anything.
    std::vector<PictureItemPtr> pictures_;
    std::vector<HomeCategoryItemViewData> collections_;
};

}  // namespace mosaria
