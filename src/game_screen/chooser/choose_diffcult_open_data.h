#pragma once

#include "model/menu_overlay_open_data.h"
#include "model/picture_item_view_data.h"

namespace mosaria {

/// The picture that the chooser is to show.
struct ChooseDiffcultMenuOverlayOpenData : MenuOverlayOpenData {
    PictureItemPtr itemData;
    /// The same picture, when it comes from a banner or the daily page.
    PictureItemPtr mHomeBannerItemData;
    bool isDailyPuzzle = false;

    /// Whichever of the two is set, or null.
    const PictureItemPtr& Picture() const { return itemData ? itemData : mHomeBannerItemData; }
    std::string PictureID() const { return Picture() ? Picture()->PictureID() : ""; }
    std::string PictureURL() const { return Picture() ? Picture()->PictureURL() : ""; }
};

}  // namespace mosaria
