/*
 * Keeps a pool of item nodes that only grows, and places the active ones row by row. After Build
 * has bound the items, RefreshLayout takes the column count from FitUtils, derives one scale from
 * the viewport's width, places the items and sets the content's height. Showing or resizing the
 * component repeats the layout without binding again.
 */
#include "ui_framework/fit/manual_grid_layout_controller.h"

#include "ui_framework/fit/fit_utils.h"

namespace mosaria {

namespace {

// Keeps the scale positive when padding and gaps use up the whole viewport.
constexpr float kMinScale = 0.001f;

}  // namespace

void ManualGridLayoutController::ShowItems(std::size_t count) {
    while (activeItems_.size() < count) activeItems_.push_back(&content->AddChild("Item", itemTemplate));
    for (std::size_t i = 0; i < activeItems_.size(); ++i) activeItems_[i]->SetActive(i < count);
}

void ManualGridLayoutController::RefreshLayout() {
    if (!scrollViewport || !content) return;
    const int columns = currentColumnCount_ = FitUtils::PicCount();
    currentScale_ = ScaleToFit(columns);
    const Vec2 baseSize{baseItemWidth, baseItemHeight};
    const Vec2 step = baseSize * currentScale_ + Vec2(horizontalSpacing, verticalSpacing);

    // Counts active items only, so a hidden one leaves no gap in the grid.
    int shown = 0;
    for (Node* item : activeItems_) {
        if (!item->IsActive()) continue;
        const Vec2 offset = Vec2(paddingLeft, paddingTop) + step * Vec2(shown % columns, shown / columns);
        item->Place(anchor::kTopLeft, {offset.x, -offset.y}, baseSize).SetScale(currentScale_);
        ++shown;
    }
    // Rounds up: 5 items in 2 columns make 3 rows.
    const int rows = (shown + columns - 1) / columns;
    // Each step includes a gap below its row, so the last gap is taken off; the maximum stops an
    // empty grid from eating into the padding.
    content->SetHeight(paddingTop + std::max(static_cast<float>(rows) * step.y - verticalSpacing, 0.0f) +
                       paddingBottom);
}

float ManualGridLayoutController::ScaleToFit(int columns) const {
    if (baseItemWidth == 0) return 1;
    const float gaps = horizontalSpacing * static_cast<float>(columns - 1);
    // With the default sizes, 2 columns in a 1080 wide viewport: 1080 - 64 - 24 leaves 992, so 496
    // a column and a scale of 496 / 512, about 0.97.
    const float available = scrollViewport->Size().x - paddingLeft - paddingRight - gaps;
    return std::max(available / static_cast<float>(columns) / baseItemWidth, kMinScale);
}

}  // namespace mosaria
