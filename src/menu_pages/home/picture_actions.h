#pragma once

#include <memory>

#include "model/collection_detail_open_data.h"
#include "model/picture_item_view_data.h"

namespace mosaria {

// Where a tap on a picture or a collection leads.

/// Does nothing when none is open.
void CloseTopPopup();
/// Closes the popup that may be open, and slides the piece-count chooser in over whichever page is shown.
void OpenChooser(PictureItemPtr item);
/// The same from a banner of the main menu.
void OpenChooserFromBanner(PictureItemPtr item, bool isDailyPuzzle);

void OpenCollectionPage(std::shared_ptr<CollectionDetailOpenData> collection);

}  // namespace mosaria
