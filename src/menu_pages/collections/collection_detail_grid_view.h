#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/collection_detail_open_data.h"
#include "platform/scene/node.h"

namespace mosaria {

class ListRow;
class Text;
class VirtualList;

/// A collection's name, price and pictures. The pictures are fetched once, and come from the cache after that.
class CollectionDetailGridView : public Component {
public:
    static constexpr std::string_view kPicturesRow = "HomeItemPrefab";
    /// Follows the last pictures, so that they can scroll clear of the buy button.
    static constexpr std::string_view kPaddingRow = "Padding";

    Text* mTxtTitle = nullptr;
    /// The price.
    Text* mTxtCount = nullptr;
    VirtualList* mLoopListView = nullptr;
    Node* loading = nullptr;

    /// Gives up the request for the collection that was shown before.
    void ShowView(bool isUnlock, int categoryId, int pageNo, int pageSize, const CollectionDetailOpenData& collection);
    void RefreshViewItems();

private:
    void OnCreated() override;

    Routine FetchPictures(int categoryId, int pageNo, int pageSize, std::string name);
    void ApplyCategoryPictureList(std::vector<PictureItemPtr> pictures);
    void OnColumnsChanged(int formerColumns);
    void LayOutRows(int topRow);
    ListRow* ProvideRow(VirtualList& list, int index);

    std::vector<PictureItemPtr> pictures_;
    RoutineHandle request_;
    bool isUnlock_ = false;
};

}  // namespace mosaria
