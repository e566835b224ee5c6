#pragma once

#include "menu_pages/home/category_chips.h"
#include "ui_framework/menu/popup_menu.h"

namespace mosaria {

class Button;

struct CategoryGridMenuOverlayOpenData : MenuOverlayOpenData {
    int selectedCategoryID = 0;
};

/// All categories at a glance. Choosing one switches the feed to it. The chips are made once and kept.
class LibraryCategoryGridPopup : public PopupMenu {
public:
    CategoryChipGrid* itemRoot = nullptr;
    Button* backdropButton = nullptr;

    void Open(OpenDataPtr openData) override;
    void OnClickClose();

private:
    void OnCreated() override;
    Routine ShowView();

    RoutineHandle filling_;
};

void BuildLibraryCategoryGridPopup(Node& root);

/// Beside a CategoryChipGrid: the same choice without the collections, for a grid that is part of a page.
class LibraryCategoryGridView : public Component {
private:
    void OnStart() override;
    Routine Fill(CategoryChipGrid* grid);
};

}  // namespace mosaria
