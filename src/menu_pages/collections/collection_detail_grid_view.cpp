/*
 * Shows one collection's pictures, from the cache when it has them and otherwise from the server.
 * Both ways end in ApplyCategoryPictureList, which replaces pictures_ and lays out the rows;
 * ProvideRow then reads pictures_ when the list asks for a row. isUnlock_ has to be set before
 * either way starts, since it decides which pictures are marked as free.
 */
#include "menu_pages/collections/collection_detail_grid_view.h"

#include "menu_pages/home/picture_columns.h"
#include "menu_pages/home/picture_rows.h"
#include "platform/core/log.h"
#include "platform/ui/text.h"
#include "platform/ui/virtual_list.h"
#include "services/content/net_data_manager.h"
#include "services/media/category_picture_cache.h"
#include "ui_framework/fit/fit_utils.h"

namespace mosaria {
namespace {

std::vector<PictureItemPtr> CollectionPictures(const CategoryPictureItemListResponse& answer, int categoryId,
                                               const std::string& name, bool isUnlocked) {
    std::vector<PictureItemPtr> pictures;
    if (!answer.Rows) return pictures;
    // Taken by copy, since the answer is const while the row is changed and then moved from.
    for (CategoryPictureItemData row : *answer.Rows) {
        row.CategoryId = categoryId;
        row.Name = name;
        const PictureItemPtr picture = MakePictureItem(std::move(row));
        picture->IsCollection = true;
        // True for the first picture of a locked collection only, because the vector is still
        // empty then: three pictures get true, false, false.
        picture->IsFree = pictures.empty() && !isUnlocked;
        picture->IsCollectionUnlock = isUnlocked;
        pictures.push_back(picture);
    }
    return pictures;
}

}  // namespace

void CollectionDetailGridView::OnCreated() {
    FollowPictureColumns(*this, std::bind_front(&CollectionDetailGridView::OnColumnsChanged, this));
}

void CollectionDetailGridView::ShowView(bool isUnlock, int categoryId, int pageNo, int pageSize,
                                        const CollectionDetailOpenData& collection) {
    // Comes first, so that a late answer for the former collection can't replace the pictures of
    // this one.
    request_.Stop();
    isUnlock_ = isUnlock;
    mTxtCount->SetText(std::to_string(collection.GetDiamandCount()));
    mTxtTitle->SetText(collection.GetName());
    // Empties the list at once, so that the former collection's pictures don't stay in view while
    // a request runs.
    ApplyCategoryPictureList({});

    const auto* cached = CategoryPictureCache::Instance().TryGet(categoryId);
    loading->SetActive(!cached);
    if (cached)
        ApplyCategoryPictureList(*cached);
    else
        request_ = Spawn(*this, FetchPictures(categoryId, pageNo, pageSize, collection.GetName()));
}

// The name is taken by value, because the coroutine still needs it after ShowView has returned.
Routine CollectionDetailGridView::FetchPictures(int categoryId, int pageNo, int pageSize, std::string name) {
    auto request = NetDataManager::Instance().GetCategoryPictureList(categoryId, pageNo, pageSize);
    const auto answer = co_await request;
    // Hidden before the answer is checked, so that a failure doesn't leave the spinner turning.
    loading->SetActive(false);
    if (!answer.ok) co_return LogError("获取分类列表失败: {}", answer.message);

    ApplyCategoryPictureList(CollectionPictures(*answer.data, categoryId, name, isUnlock_));
    CategoryPictureCache::Instance().Set(categoryId, pictures_, 1, pageSize, static_cast<int>(answer.data->Total),
                                         /*recover=*/false);
}

void CollectionDetailGridView::ApplyCategoryPictureList(std::vector<PictureItemPtr> pictures) {
    pictures_ = std::move(pictures);
    // The free mark stays in the cache from the time when the collection was locked.
    if (isUnlock_)
        for (const PictureItemPtr& picture : pictures_) picture->IsFree = false;
    if (!mLoopListView->IsInitialized())
        mLoopListView->Initialize(0, std::bind_front(&CollectionDetailGridView::ProvideRow, this));
    LayOutRows(0);
}

// Keeps the picture at the top in view: row 6 of 2 columns starts with picture 12, which is in row
// 4 of 3 columns.
void CollectionDetailGridView::OnColumnsChanged(int formerColumns) {
    if (mLoopListView->IsInitialized()) LayOutRows(mLoopListView->NearestRow() * formerColumns / FitUtils::PicCount());
}

void CollectionDetailGridView::LayOutRows(int topRow) {
    // One row more than the pictures take, for the padding: 4 rows of pictures give a count of 5.
    // An empty list gets no padding either.
    mLoopListView->SetCount(pictures_.empty() ? 0 : PictureRowCount(pictures_.size()) + 1);
    mLoopListView->Refresh();
    mLoopListView->MoveToRow(topRow);
}

void CollectionDetailGridView::RefreshViewItems() {
    mLoopListView->Refresh();
}

ListRow* CollectionDetailGridView::ProvideRow(VirtualList& list, int index) {
    // The last index is the padding, so with a count of 5 the pictures have rows 0 to 3.
    if (index == list.Count() - 1) return &list.NewRow(kPaddingRow);
    ListRow& row = list.NewRow(kPicturesRow);
    row.GetNode().Get<LibraryPictureItemList>()->ShowRow(pictures_, index, PictureItemList::Fade::Always);
    return &row;
}

}  // namespace mosaria
