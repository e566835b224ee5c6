/*
 * Fills the row of category chips, first from the cached answer and then from the server's, and
 * tells listeners which one was tapped. SetData rebuilds the list and takes the selection from the
 * feed; ProvideChip then dresses a chip for whichever index the list view asks for. The selection
 * is kept here as an id and not in the chips, so a change of it shows only after a Refresh of the
 * list view. Init has to come first, because SetData reads the feed pointer that it stores.
 */
#include "menu_pages/home/category_bar.h"

#include <algorithm>

#include "menu_pages/home/category_chips.h"
#include "menu_pages/home/home_tree_scroll_view.h"
#include "platform/core/log.h"
#include "platform/core/run_state.h"
#include "platform/ui/button.h"
#include "services/media/category_picture_cache.h"

namespace mosaria {
namespace {

struct CategoryRequest {
    bool hasSucceeded = false;
};

}  // namespace

void MainStickyHeadCategoryList::Init(const HomeTreeScrollView& feed) {
    homeTreeScrollView_ = &feed;
    // Until the server has named a category there is nothing for the grid to show.
    expendButton->GetNode().SetActive(false);
    mLoopListView->Initialize(0, std::bind_front(&MainStickyHeadCategoryList::ProvideChip, this));
    // Comes after Initialize, since SetData already sets the list view's count and refreshes it.
    if (const auto& cached = CategoryPictureCache::Instance().GetCategoryItemListResponse()) SetData(*cached);
    RefreshDataIfNeeded();
}

void MainStickyHeadCategoryList::OnShown() {
    // Without a feed, which means before Init, an answer could not be shown: SetData would follow
    // a null pointer.
    if (homeTreeScrollView_) RefreshDataIfNeeded();
}

void MainStickyHeadCategoryList::RefreshDataIfNeeded() {
    if (PerRun<CategoryRequest>().hasSucceeded || request_.IsRunning()) return;
    request_ = Spawn(*this, RequestCategoryListData());
}

Routine MainStickyHeadCategoryList::RequestCategoryListData() {
    auto answer = co_await FetchCategoryList();
    if (!answer) co_return;
    // Set only once there is an answer, so after a failure the next OnShown asks again.
    PerRun<CategoryRequest>().hasSucceeded = true;
    SetData(*answer);
    // The answer is moved away last, because SetData still has to read it.
    CategoryPictureCache::Instance().SetCategoryItemListResponse(*std::move(answer));
}

void MainStickyHeadCategoryList::SetData(const CategoryItemListResponse& answer) {
    categories_ = CategoriesWithCollections(answer);
    // A feed that has no category yet gives 0; the chip of the category it will open with is
    // marked instead.
    const int shown = homeTreeScrollView_->CurrentCategoryId();
    mCurrentSelectItemId_ = shown != 0 ? shown : OpeningCategoryId();
    mLoopListView->SetCount(static_cast<int>(categories_.size()));
    mLoopListView->Refresh();
    expendButton->GetNode().SetActive(!categories_.empty());
}

ListRow* MainStickyHeadCategoryList::ProvideChip(VirtualList& list, int index) {
    ListRow& row = list.NewRow(kChipTemplate);
    auto& chip = *row.GetNode().Get<HomeCategoryItem>();
    // A row can come back for another index, so its chip subscribes only the first time; a second
    // Init would raise each tap twice. The handler gets the data that the chip holds when it is
    // tapped, so it stays right after a change of index.
    if (!std::exchange(row.isInitialized, true)) {
        chip.Init([this](const HomeCategoryItemViewData& category) {
            SetSelectItem(category.GetCategotyID());
            OnCategoryClicked.Raise(category);
        });
    }
    chip.SetItemData(categories_[index]);
    chip.SetItemSelected(chip.GetCategotyID() == mCurrentSelectItemId_);
    return &row;
}

const HomeCategoryItemViewData* MainStickyHeadCategoryList::FindCategory(int categoryId) const {
    // The result points into categories_ and is valid only until SetData replaces the list.
    const auto found = std::ranges::find(categories_, categoryId, &HomeCategoryItemViewData::GetCategotyID);
    return found == categories_.end() ? nullptr : &*found;
}

// Stores the id before looking it up: an id that is not in the list is logged, but it stays
// selected and leaves no chip marked.
void MainStickyHeadCategoryList::SetSelectItem(int categoryId) {
    if (categories_.empty()) return;
    mCurrentSelectItemId_ = categoryId;
    mLoopListView->Refresh();
    if (!FindCategory(categoryId)) LogError("itemData is null for itemId: {}", categoryId);
}

void MainStickyHeadCategoryList::MoveToSelectItemPos(int categoryId) {
    // The index can serve as the row number only because CategoriesWithCollections numbers the
    // list anew after its insertion.
    if (const auto* category = FindCategory(categoryId)) mLoopListView->MoveToRow(category->index);
}

void MainStickyHeadCategoryList::MoveContentToPos(Node& target) {
    content->SetParent(target, Node::Keep::Local);
    content->SetAnchoredPosition({0, 0}).SetScale(1);
}

}  // namespace mosaria
