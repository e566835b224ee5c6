/*
 * Fills the tab with one card per category in the repository and opens the category's page on a
 * tap. Each CategoryWidget keeps a pointer into the repository instead of a copy, so the list of
 * categories must stay in place while the cards exist.
 */
#include "menu_pages/stock/categories_tab.h"

#include "localisation/localize.h"
#include "menu_pages/stock/category_overlay.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "services/settings/data_handler.h"
#include "ui_framework/menu/menu_controller.h"

namespace mosaria {

void CategoriesTab::OnStart() {
    StockTab::OnStart();
    LoadCategories();
}

void CategoriesTab::LoadCategories() {
    // Clears first, so that a second call does not double the cards.
    categoriesParent->DestroyChildren();
    for (const CategoryObject& category : DataHandler::Instance()->categoriesRepository.categories)
        categoriesParent->AddChild("Category", categoryPrefab).Get<CategoryWidget>()->SetCategoryData(category);
}

void CategoryWidget::OnCreated() {
    GetNode().Get<Button>()->OnClicked.Subscribe(*this, &CategoryWidget::OnClick);
}

void CategoryWidget::SetCategoryData(const CategoryObject& categoryObject) {
    category_ = &categoryObject;
    // The first puzzle's picture stands for the category; an empty category shows none.
    icon->SetTexture(category_->puzzles.empty() ? nullptr : category_->puzzles.front().PuzzleTexture());
    UpdateWidget();
}

void CategoryWidget::UpdateWidget() {
    // The check covers an update that arrives before SetCategoryData.
    if (category_) nameLabel->SetText(Localize(category_->Name));
}

void CategoryWidget::OnClick() {
    if (auto* page = GetMenuOverlay()->GetMenuController()->GetOverlay<CategoryOverlay>())
        page->OpenCategory(*category_);
}

}  // namespace mosaria
