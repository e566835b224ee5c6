/*
 * Runs single category chips and a grid of them in which one is selected. A chip keeps its own
 * data and passes it to the callback on a tap; the grid marks that id first and then raises
 * OnChosen, so listeners find the new selection in place. The grid remembers the id apart from its
 * chips, which lets Select and Fill come in either order.
 */
#include "menu_pages/home/category_chips.h"

#include "ui_framework/style/buttons.h"

namespace mosaria {

void HomeCategoryItem::Init(std::function<void(const HomeCategoryItemViewData&)> onClick) {
    chip->button->OnClicked.Subscribe(*this, [this, onClick = std::move(onClick)] {
        // A copy, because the listener may fill this chip anew.
        onClick(HomeCategoryItemViewData(mItemViewData_));
    });
}

void HomeCategoryItem::SetItemData(HomeCategoryItemViewData itemData) {
    mItemViewData_ = std::move(itemData);
    // The server names its categories in the language that the request asks for.
    chip->label->SetText(mItemViewData_.GetName());
}

void HomeCategoryItem::SetItemSelected(bool isSelected) {
    chip->SetSelected(isSelected);
    if (mIsSelectChangeColor) chip->label->SetWeight(isSelected ? FontWeight::Bold : FontWeight::Regular);
}

void CategoryChipGrid::Fill(const CategoryList& categories) {
    // The list holds plain pointers to these children, so both are emptied together; otherwise
    // Select would reach destroyed chips.
    GetNode().DestroyChildren();
    mItemList_.clear();
    for (const auto& category : categories) {
        auto& item = *GetNode().AddChild("Chip", BuildHomeCategoryItem).Get<HomeCategoryItem>();
        item.Init([this](const HomeCategoryItemViewData& chosen) {
            Select(chosen.GetCategotyID());
            OnChosen.Raise(chosen);
        });
        item.SetItemData(category);
        mItemList_.push_back(&item);
    }
    // Marks the new chips by the remembered id, which may have been set before they existed.
    Select(mSelectedCategoryID_);
}

void CategoryChipGrid::Select(int categoryId) {
    mSelectedCategoryID_ = categoryId;
    for (auto* item : mItemList_) item->SetItemSelected(item->GetCategotyID() == categoryId);
}

}  // namespace mosaria
