#pragma once

#include "menu_pages/stock/stock_tab.h"

namespace mosaria {

class RawImage;
class Text;
struct CategoryObject;

/// A card for each built-in category.
class CategoriesTab : public StockTab {
public:
    Template categoryPrefab;
    Node* categoriesParent = nullptr;

    void LoadCategories();

private:
    void OnStart() override;
};

/// Beside a Button: opens a category's page.
class CategoryWidget : public MenuWidget {
public:
    Text* nameLabel = nullptr;
    RawImage* icon = nullptr;

    /// The category must outlive the widget.
    void SetCategoryData(const CategoryObject& categoryObject);
    void UpdateWidget() override;
    void OnClick();

private:
    void OnCreated() override;

    const CategoryObject* category_ = nullptr;
};

void BuildCategoriesTab(Node& root);

}  // namespace mosaria
