#pragma once

#include <span>
#include <vector>

#include "menu_pages/home/picture_cells.h"
#include "platform/ui/layout.h"

namespace mosaria {

/// The side of each of `count` square cells that share a row.
constexpr float CellSize(float rowWidth, int count, float padding, float spacing) {
    return (rowWidth - 2 * padding - spacing * static_cast<float>(count - 1)) / static_cast<float>(count);
}

/// A list row of square picture cells, named "Item1", "Item2" and so on. It is as high as its cells, at any width.
class PictureItemList : public LayoutRule {
public:
    Template itemPrefab;
    float paddingLeft = 47;
    float spacing = 40;

    /// Makes as many cells as a row holds on this screen, unless it has them. Call it whenever the row is filled.
    void Init();
    const std::vector<BasePictureItemViewComponent*>& Items() const { return mItemList_; }

    enum class Fade { Always, UnlessInMemory };
    /// Initialises the row and shows the `rowIndex`-th rowful of `pictures`. Cells past the end are hidden.
    void ShowRow(std::span<const PictureItemPtr> pictures, int rowIndex, Fade fade);

    void LayoutItems();
    void Arrange() override { LayoutItems(); }

private:
    std::vector<BasePictureItemViewComponent*> mItemList_;
};

using LibraryPictureItemList = PictureItemList;
using DailyPictureItemList = PictureItemList;

/// A row whose cells its layout has made and placed.
struct CollectionDetailPictureItemList : Component {
    std::vector<CollectionDetailPictureItemComponent*> mItemList;

    void Init() const {
        for (auto* cell : mItemList) cell->Init();
    }
};

/// Row templates for a VirtualList; follow them with a gap of metrics::kGap.
void BuildLibraryPictureRow(Node& root);
void BuildDailyPictureRow(Node& root);

}  // namespace mosaria
