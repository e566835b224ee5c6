/*
 * Leads from a picture or a collection to its screen. OpenChooser closes an open popup before it
 * shows the chooser, while the banner's way fills in the open data itself and goes through
 * OpenGameplay.
 */
#include "menu_pages/home/picture_actions.h"

#include "game_screen/chooser/choose_diffcult_open_data.h"
#include "game_screen/chooser/puzzle_choose_diffcult_panel.h"
#include "menu_pages/collections/collection_detail_panel.h"
#include "ui_framework/menu/navigation.h"

namespace mosaria {

void CloseTopPopup() {
    if (MenuController* popups = PopupCanvas()) popups->GoBack(true);
}

void OpenChooser(PictureItemPtr item) {
    CloseTopPopup();
    PuzzleChooseDiffcultPanel::Show(std::move(item));
}

void OpenChooserFromBanner(PictureItemPtr item, bool isDailyPuzzle) {
    auto choice = std::make_shared<ChooseDiffcultMenuOverlayOpenData>();
    // Assigned from right to left: the item is moved once, and both fields then refer to the same
    // picture.
    choice->itemData = choice->mHomeBannerItemData = std::move(item);
    choice->isDailyPuzzle = isDailyPuzzle;
    OpenGameplay<PuzzleChooseDiffcultPanel>(std::move(choice));
}

void OpenCollectionPage(std::shared_ptr<CollectionDetailOpenData> collection) {
    OpenSubView<CollectionDetailPanel>(std::move(collection));
}

}  // namespace mosaria
