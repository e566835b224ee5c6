#pragma once

#include <optional>

#include "menu_pages/home/picture_loader.h"
#include "model/home_category_item_view_data.h"
#include "platform/ui/layout.h"

namespace mosaria {

class Text;

/// A collection as a list row: its cover, name, picture count and lock. A tap opens the collection's page.
class CollectionsPictureItemComponent : public LayoutRule {
public:
    RawImage* mPicture = nullptr;
    Node* mLockIcon = nullptr;
    Text* mTxtImageCount = nullptr;
    Text* mTxtDesc = nullptr;
    /// The child that holds everything, with a Button on it.
    Node* content = nullptr;
    /// The card is this much narrower than its row, and this many times as wide as it is high.
    float sideMargins = 0;
    float aspect = 1;

    /// Given the same collection again, it keeps its cover.
    void SetItemData(const HomeCategoryItemViewData& itemData);
    void ResetTween() { loader_.StopFade(); }

    /// Gives the card its shape at the row's width.
    void AdjustPictureSize();
    void Arrange() override { AdjustPictureSize(); }

private:
    void OnCreated() override;
    void SetPicture();
    void OnPictureClicked();

    std::optional<HomeCategoryItemViewData> mItemData_;
    PictureLoader loader_;
};

/// A row template for a VirtualList; follow it with a gap of metrics::kGap.
void BuildCollectionCard(Node& root);

}  // namespace mosaria
