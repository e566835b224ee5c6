#pragma once

#include <string>
#include <utility>

#include "model/content_records.h"

namespace mosaria {

/// One category or collection as a card or chip, with its place in its list.
struct HomeCategoryItemViewData {
    int index = 0;
    CategoryItemData sData;

    void Init(int listIndex, CategoryItemData data) {
        index = listIndex;
        sData = std::move(data);
    }

    const std::string& GetName() const { return sData.Name; }
    const std::string& GetDesc() const { return sData.Desc; }
    const std::string& PictureURL() const { return sData.PicUrl; }
    int GetCategotyID() const { return sData.CategoryId; }
    int GetImageCount() const { return sData.Count; }
    int GetDiamandCount() const { return sData.Diamand; }
};

using HomePageItemViewData = HomeCategoryItemViewData;

}  // namespace mosaria
