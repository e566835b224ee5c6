/*
 * Brings a scroll view to rest on one of its stops after a drag. The end of a drag starts a
 * routine that watches the velocity frame by frame and then glides to the nearest stop. A new drag
 * cancels both the routine and the glide.
 */
#include "ui_framework/widgets/center_item_scroll_rect.h"

#include <cmath>

namespace mosaria {

namespace {

// The gaps between the stops, one fewer than the stops: index 2 lies at 2 / 5 = 0.4, and 0.5 gives
// 2.5, which rounds to 2.
constexpr float kIntervals = 5;
constexpr float kGlideSeconds = 0.3f;

}  // namespace

int CenterItemScrollRect::NearestIndex(float normalizedPosition) {
    // Clamped, because the view may be stretched beyond its ends.
    return static_cast<int>(std::lrint(Clamp01(normalizedPosition) * kIntervals));
}

void CenterItemScrollRect::OnCreated() {
    scrollRect_ = GetNode().Get<ScrollView>();
    if (!scrollRect_) return;
    scrollRect_->OnDragBegan.Subscribe(*this, &CenterItemScrollRect::StopSnap);
    scrollRect_->OnDragEnded.Subscribe(*this, [this] { StartRoutine(SnapWhenSlow()); });
}

void CenterItemScrollRect::SetCenterItem(int index) {
    if (!scrollRect_) return;
    glide_.Stop();
    scrollRect_->StopMovement();
    glide_ = TweenProperty(*scrollRect_, &ScrollView::NormalizedPosition, &ScrollView::SetNormalizedPosition,
                           static_cast<float>(index) / kIntervals, kGlideSeconds);
}

void CenterItemScrollRect::StopSnap() {
    StopRoutines();
    glide_.Stop();
}

Routine CenterItemScrollRect::SnapWhenSlow() {
    do co_await NextFrame();
    while (std::abs(scrollRect_->Velocity()) > velocityThreshold);
    SetCenterItem(NearestIndex(scrollRect_->NormalizedPosition()));
}

}  // namespace mosaria
