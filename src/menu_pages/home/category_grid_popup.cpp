/*
 * Lets the player choose a category from a grid, in a popup or as part of a page. The popup uses
 * the cached answer, or fetches one if there is none, and includes the collections entry; the
 * page's grid fetches when it starts and leaves that entry out. Both hand the choice to the
 * LibraryPanel, if one is found, and then close the top popup.
 */
#include "menu_pages/home/category_grid_popup.h"

#include "menu_pages/home/library_panel.h"
#include "menu_pages/home/picture_actions.h"
#include "platform/ui/button.h"
#include "services/media/category_picture_cache.h"
#include "ui_framework/menu/menu_controller.h"

namespace mosaria {

void LibraryCategoryGridPopup::OnCreated() {
    PopupMenu::OnCreated();
    backdropButton->OnClicked.Subscribe(*this, &LibraryCategoryGridPopup::OnClickClose);
    itemRoot->OnChosen.Subscribe(*this, [](const HomeCategoryItemViewData& category) {
        if (LibraryPanel* library = LibraryPanel::Find())
            library->ShowCategoryByExpendPanel(category.GetCategotyID(), category.GetName());
        CloseTopPopup();
    });
}

void LibraryCategoryGridPopup::Open(OpenDataPtr openData) {
    PopupMenu::Open(std::move(openData));
    // Done at each opening that brings this data, since the chips stay from the last time while
    // the feed may have changed its category.
    if (const auto data = OpenDataAs<CategoryGridMenuOverlayOpenData>()) itemRoot->Select(data->selectedCategoryID);
    // A failed fetch leaves the grid empty, so the next opening tries again. The second check
    // keeps a reopening during the fetch from starting another.
    if (itemRoot->IsEmpty() && !filling_.IsRunning()) filling_ = Spawn(*this, ShowView());
}

Routine LibraryCategoryGridPopup::ShowView() {
    auto list = CategoryPictureCache::Instance().GetCategoryItemListResponse();
    if (!list) list = co_await FetchCategoryList();
    if (list) itemRoot->Fill(CategoriesWithCollections(*list));
}

void LibraryCategoryGridPopup::OnClickClose() {
    GetMenuController()->CloseOverlay(this, true);
}

void LibraryCategoryGridView::OnStart() {
    auto& grid = *GetNode().Get<CategoryChipGrid>();
    grid.OnChosen.Subscribe(*this, [](const HomeCategoryItemViewData& category) {
        if (LibraryPanel* library = LibraryPanel::Find())
            library->ShowCategory(category.GetCategotyID(), category.GetName());
        CloseTopPopup();
    });
    Spawn(*this, Fill(&grid));
}

Routine LibraryCategoryGridView::Fill(CategoryChipGrid* grid) {
    const auto answer = co_await FetchCategoryList();
    if (!answer) co_return;
    const CategoryList categories = KeptCategories(*answer);
    // Selected before there are chips; Fill applies it. The check is needed because front() must
    // not be called on an empty list.
    if (!categories.empty()) grid->Select(categories.front().GetCategotyID());
    grid->Fill(categories);
}

}  // namespace mosaria
