#pragma once

#include <memory>
#include <optional>
#include <string>

#include "model/home_category_item_view_data.h"
#include "model/menu_overlay_open_data.h"
#include "model/picture_item_view_data.h"

namespace mosaria {

/// Which collection the collection page shows: that of a card, or else that of a banner page.
struct CollectionDetailOpenData : MenuOverlayOpenData {
    std::optional<HomeCategoryItemViewData> itemData;
    std::shared_ptr<const HomeBannerCategoryItemViewData> bannerItemData;

    /// These two give -1 when neither is set.
    int CategoryID() const;
    int GetDiamandCount() const;
    std::string GetPictureURL() const;
    std::string GetName() const;
    std::string GetDesc() const;
    /// 0 for a banner page.
    int GetImageCount() const { return itemData ? itemData->GetImageCount() : 0; }

    /// What the app record keeps once the collection is unlocked.
    UnlockedCategoryData AsUnlocked() const;
};

}  // namespace mosaria
