/*
 * Spreads a flat list of pictures over list rows of square cells. ShowRow first makes sure that
 * the row has its cells, then gives them the rowful it is asked for, so one row can serve any
 * index. Placing the cells is a separate step that depends only on the row's width and the number
 * of cells.
 */
#include "menu_pages/home/picture_rows.h"

#include <fmt/core.h>

#include "services/media/texture_service.h"
#include "ui_framework/fit/fit_utils.h"

namespace mosaria {
namespace {

bool IsInMemory(const BasePictureItemViewData& item) {
    const TextureService* textures = TextureService::Instance();
    return textures && textures->IsCacheTexture(item.PictureURL());
}

}  // namespace

void PictureItemList::Init() {
    const int count = FitUtils::PicCount();
    if (std::ssize(mItemList_) == count) return;
    // The list is emptied before its cells are destroyed, so it never holds pointers to dead
    // cells.
    for (const auto* cell : std::exchange(mItemList_, {})) cell->GetNode().Destroy();
    for (int number = 1; number <= count; ++number) {
        Node& node = GetNode().AddChild(fmt::format("Item{}", number), itemPrefab);
        mItemList_.push_back(node.Get<BasePictureItemViewComponent>());
        mItemList_.back()->Init();
    }
    LayoutItems();
}

void PictureItemList::ShowRow(std::span<const PictureItemPtr> pictures, int rowIndex, Fade fade) {
    Init();
    // With 2 cells, row 1 starts at picture 2; of 3 pictures it shows the last and hides its
    // second cell.
    std::size_t position = rowIndex * mItemList_.size();
    for (auto* cell : mItemList_) {
        const PictureItemPtr item = position < pictures.size() ? pictures[position++] : nullptr;
        cell->GetNode().SetActive(item != nullptr);
        if (item) cell->SetItemData(item, 0, fade == Fade::UnlessInMemory && IsInMemory(*item) ? 0 : 1);
    }
}

void PictureItemList::LayoutItems() {
    if (mItemList_.empty()) return;
    // A row 1080 wide with 2 cells gives (1080 - 94 - 40) / 2 = 473, placed at 47 and 560.
    const float size = CellSize(GetNode().Size().x, static_cast<int>(mItemList_.size()), paddingLeft, spacing);
    GetNode().SetHeight(size);
    float left = paddingLeft;
    for (const auto* cell : mItemList_) {
        // Measured from the row's foot to the cell's top, a height of `size` makes the cell fill
        // the row exactly.
        Node& node = cell->GetNode().SetAnchors(anchor::kBottomLeft).SetPivot(anchor::kTopLeft);
        node.SetSizeDelta(Vec2(size)).SetAnchoredPosition({left, size});
        left += size + spacing;
    }
}

void BuildLibraryPictureRow(Node& root) {
    root.Add<LibraryPictureItemList>().itemPrefab = BuildLibraryPictureItem;
}

void BuildDailyPictureRow(Node& root) {
    root.Add<DailyPictureItemList>().itemPrefab = BuildDailyPictureItem;
}

}  // namespace mosaria
