/*
 * Plays a sprite sheet by moving the UV rectangle of a RawImage from cell to cell. Frame time
 * gathers in a timer that is spent in whole steps of 1 / fps, so a slow frame may advance several
 * cells and the remainder carries over.
 */
#include "ui_framework/widgets/ui_grid_sprite_sheet_animator.h"

#include "platform/ui/image.h"

namespace mosaria {

namespace {

/// Keeps the neighbouring cells from bleeding in.
constexpr float kCellInset = 0.001f;

}  // namespace

void UIGridSpriteSheetAnimator::OnCreated() {
    img_ = GetNode().Get<RawImage>();
    // Both are divisors later, so neither may be zero.
    columns = std::max(columns, 1);
    rows = std::max(rows, 1);
    if (frames <= 0) frames = columns * rows;
    if (setNativeCellSize && HasSheet()) GetNode().SetSize(Vec2(img_->GetTexture()->Size()) / Vec2(columns, rows));
    SetFrame(0);
}

void UIGridSpriteSheetAnimator::SetFrame(int frame) {
    if (!HasSheet() || frames <= 0) return;
    frame = std::clamp(frame, 0, frames - 1);
    const int row = frame / columns;
    // The row is flipped for a sheet that starts at the top: with 8 columns and 7 rows, frame 10
    // is column 2 of row 1 and becomes cell (2, 5).
    const Vec2 cell(frame % columns, originTopLeft ? rows - 1 - row : row);
    const Vec2 grid(columns, rows);
    img_->SetUvRect(Rect::FromCorners(cell / grid, (cell + 1.0f) / grid).Inset(Vec2(kCellInset)));
}

void UIGridSpriteSheetAnimator::OnFrame(float seconds) {
    if (!playing_ || !HasSheet() || frames <= 0) return;
    const float step = 1 / std::max(fps, 1.0f);
    for (timer_ += seconds; playing_ && timer_ >= step; timer_ -= step) Advance();
}

bool UIGridSpriteSheetAnimator::HasSheet() const {
    return img_ && img_->GetTexture();
}

void UIGridSpriteSheetAnimator::Advance() {
    // Without looping, the last cell stays on show when playback ends.
    if (!loop && index_ + 1 >= frames) {
        playing_ = false;
        return;
    }
    index_ = (index_ + 1) % frames;
    SetFrame(index_);
}

}  // namespace mosaria
