/*
 * Builds the category bar as a strip with three layers: the sliding chips, a veil over their right
 * end, and the expand button on top. All of it hangs below one background node, which becomes the
 * bar's content, so moving that node takes the whole bar along.
 */
#include "menu_pages/home/category_bar.h"
#include "menu_pages/home/category_chips.h"
#include "ui_framework/style/kit.h"

namespace mosaria {
namespace {

constexpr float kChipGap = 24;
constexpr float kTopPadding = 14;
constexpr float kExpandRoom = metrics::kMargin + metrics::kTouchSize;
constexpr float kVeilSoftness = 22;
constexpr float kExpandInset = 10;

}  // namespace

void BuildCategoryBar(Node& root) {
    auto& bar = root.SetHeight(kCategoryBarHeight).Add<MainStickyHeadCategoryList>();
    Image& background = AddShape(root, "CategoryBar", palette::kPage, 0, Filling());
    background.SetHitTarget(true);
    bar.content = &background.GetNode();
    bar.content->Add<Clip>();
    Node& strip = AddNode(*bar.content, "Strip", AlongTop(metrics::kTouchSize, kTopPadding));

    // The chips rest inside the margin but slide out to the screen's edge, and fade away under the button.
    bar.mLoopListView =
        &AddVirtualList(strip, "Chips", Axis::Horizontal, Filling({.left = metrics::kMargin, .right = kExpandRoom}));
    // The list's own clip would cut the chips off at the margin. The clip on the content node does
    // the work instead, at the edges of the bar.
    bar.mLoopListView->GetNode().Get<Clip>()->SetEnabled(false);
    bar.mLoopListView->AddTemplate(MainStickyHeadCategoryList::kChipTemplate, BuildHomeCategoryItem, kChipGap);
    // Reaches past the right edge and beyond the bar's height, so that of its softened rims only
    // the left one falls inside the clip.
    Image& veil =
        AddShape(strip, "Veil", palette::kPage, 0,
                 At(anchor::kRight, {kExpandRoom, 0}, {2 * kExpandRoom + kExpandInset, 2 * kCategoryBarHeight}));
    veil.SetSoftness(kVeilSoftness);
    // Catches taps beside the button, which would otherwise reach chips hidden under the veil.
    veil.SetHitTarget(true);

    // The touch area is larger than the visible face by 10 on each side. Shifting it 10 to the
    // right puts the face's edge back on the margin.
    bar.expendButton = &AddIconButton(
        strip, "Expand", "grid", At(anchor::kRight, {kExpandInset - metrics::kMargin, 0}, Vec2(metrics::kTouchSize)),
        button_look::kSecondary);
    bar.expendButton->GetNode().FindChild("Face")->Fill(Insets::All(kExpandInset));
}

}  // namespace mosaria
