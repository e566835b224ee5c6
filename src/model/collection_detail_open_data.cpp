/*
 * Answers questions about the collection to show from whichever source is set. The card's data
 * wins if both are there, then comes the banner's, and with neither the getters fall back to -1 or
 * an empty text.
 */
#include "model/collection_detail_open_data.h"

namespace mosaria {

int CollectionDetailOpenData::CategoryID() const {
    if (itemData) return itemData->GetCategotyID();
    return bannerItemData ? bannerItemData->CategoryID() : -1;
}

int CollectionDetailOpenData::GetDiamandCount() const {
    if (itemData) return itemData->GetDiamandCount();
    return bannerItemData ? bannerItemData->GetDiamandCount() : -1;
}

std::string CollectionDetailOpenData::GetPictureURL() const {
    if (itemData) return itemData->PictureURL();
    return bannerItemData ? bannerItemData->PictureURL() : "";
}

std::string CollectionDetailOpenData::GetName() const {
    if (itemData) return itemData->GetName();
    return bannerItemData ? bannerItemData->GetName() : "";
}

std::string CollectionDetailOpenData::GetDesc() const {
    if (itemData) return itemData->GetDesc();
    return bannerItemData ? bannerItemData->GetDesc() : "";
}

// Uses the getters, so it follows the same order of sources. From a banner page the count is 0.
// The initialisers must stay in the order in which the members are declared.
UnlockedCategoryData CollectionDetailOpenData::AsUnlocked() const {
    return {.CategoryId = CategoryID(),
            .PictureURL = GetPictureURL(),
            .Count = GetImageCount(),
            .Diamond = GetDiamandCount(),
            .Name = GetName()};
}

}  // namespace mosaria
