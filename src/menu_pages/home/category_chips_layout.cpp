/*
 * Builds a chip that grows with its name, and a grid that wraps such chips.
 */
#include "menu_pages/home/category_chips.h"
#include "ui_framework/style/kit.h"

namespace mosaria {
namespace {

constexpr float kNamePadding = 35;
constexpr Vec2 kGridSpacing{28, 16};

}  // namespace

void BuildHomeCategoryItem(Node& root) {
    root.Add<HomeCategoryItem>().chip = &MakeChip(root, {});
    root.FindBelow<LabelRow>()->padding = {.left = kNamePadding, .right = kNamePadding};
    // Keeps a chip with a very short name wide enough to tap.
    root.Get<FitContent>()->minSize.x = metrics::kTouchSize;
}

CategoryChipGrid& MakeCategoryChipGrid(Node& node) {
    auto& wrap = node.Add<WrapLayout>();
    wrap.spacing = kGridSpacing;
    wrap.alignment = anchor::kTop;
    // Only the height follows the content. The width has to come from outside, because it decides
    // where the chips wrap.
    node.Add<FitContent>(FitContent::Axes::Height);
    return node.Add<CategoryChipGrid>();
}

}  // namespace mosaria
