#pragma once

#include <functional>

#include "menu_pages/home/categories.h"
#include "platform/core/event.h"
#include "platform/scene/node.h"

namespace mosaria {

class Chip;

/// One category as a chip, as wide as its name.
class HomeCategoryItem : public Component {
public:
    Chip* chip = nullptr;
    /// The name is bold only while it is selected.
    bool mIsSelectChangeColor = false;

    void Init(std::function<void(const HomeCategoryItemViewData&)> onClick);
    void SetItemData(HomeCategoryItemViewData itemData);
    void SetItemSelected(bool isSelected);
    int GetCategotyID() const { return mItemViewData_.GetCategotyID(); }

private:
    HomeCategoryItemViewData mItemViewData_;
};

using HomePageItem = HomeCategoryItem;

void BuildHomeCategoryItem(Node& root);

/// A chip for every category, as the children of its node. A tap selects one.
class CategoryChipGrid : public Component {
public:
    Event<const HomeCategoryItemViewData&> OnChosen;

    bool IsEmpty() const { return mItemList_.empty(); }
    void Fill(const CategoryList& categories);
    /// Also holds for chips that come later.
    void Select(int categoryId);

private:
    std::vector<HomeCategoryItem*> mItemList_;
    int mSelectedCategoryID_ = 0;
};

/// Its chips wrap around, and it is as high as they need.
CategoryChipGrid& MakeCategoryChipGrid(Node& node);

}  // namespace mosaria
