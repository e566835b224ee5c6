/*
 * Lays out the categories tab as a grid of cards, each with a picture above a foot that holds the
 * name and a chevron.
 */
#include "menu_pages/stock/categories_tab.h"
#include "menu_pages/stock/stock_layout.h"

namespace mosaria {
namespace {

constexpr Vec2 kCardSize{800, 740};
constexpr float kBorder = 20;
constexpr float kNameHeight = 150;
constexpr float kNameInset = 48;

void BuildCategoryCard(Node& root) {
    auto& widget = root.Add<CategoryWidget>();
    MakeTappable(root);
    // The radius grows by the border, which keeps the outer corner concentric with an inner one of
    // kCardRadius.
    Node& card = AddCard(root, "Card", Filling(), metrics::kCardRadius + kBorder);
    Insets aroundPicture = Insets::All(kBorder);
    // The foot replaces the border at the bottom, so at the nominal size the picture gets 760 by
    // 570 (740 - 20 - 150).
    aroundPicture.bottom = kNameHeight;
    widget.icon = &AddPictureFrame(card, "View", Filling(aroundPicture)).picture;

    Node& foot = AddNode(card, "Foot", AlongBottom(kNameHeight, 0, kNameInset));
    widget.nameLabel = &AddLabel(foot, "Name", {}, text_style::kTitle.Left(), Filling({.right = metrics::kIconSize}));
    AddIcon(foot, "Chevron", "chevron_right", palette::kQuietInk, At(anchor::kRight, {0, 0}, Vec2(metrics::kIconSize)));
}

}  // namespace

void BuildCategoriesTab(Node& root) {
    auto& tab = root.Add<CategoriesTab>();
    tab.categoriesParent = &AddCardGrid(MakeListTab(tab, false, "Categories"_loc), "Cards", kCardSize);
    tab.categoryPrefab = BuildCategoryCard;
}

}  // namespace mosaria
