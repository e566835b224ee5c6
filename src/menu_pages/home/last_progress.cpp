/*
 * Offers the last entry of the saved progress list on a card. TryShow asks for the thumbnail, its
 * arrival leads to Show, and after the wait or a swipe CloseSelf slides the card out and then
 * hides it. Both directions share slide_, so a running slide is stopped before another begins.
 */
#include "menu_pages/home/last_progress.h"

#include <cmath>

#include "ads_analytics/analytics/cover_events.h"
#include "menu_pages/home/picture_actions.h"
#include "menu_pages/home/picture_cells.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "services/save/save_app_service.h"

namespace mosaria {
namespace {

constexpr float kSlideSeconds = 0.6f;
constexpr float kStaySeconds = 5;

// The shown x is negative, counted from the right edge. A card shown at -380 therefore waits at
// 380, beyond that edge.
Vec2 OutOfSight(Vec2 shownPosition) {
    return {-shownPosition.x, shownPosition.y};
}

}  // namespace

void LastProgress::OnCreated() {
    // Read before a slide moves the card, since both ends of the slide are derived from it.
    shownPosition_ = GetNode().AnchoredPosition();
}

void LastProgress::TryShow() {
    const std::vector<PlayedPuzzleData> unfinished = SaveAppService::GetProgressGameDataList();
    if (unfinished.empty()) return;
    // A copy, because the list ends with this call while the picture and a tap come later.
    data_ = unfinished.back();
    SetProgress(ProgressOf(*data_));
    loader_.RequestThumbnail(data_->PuzzleId, data_->PictureURL, std::bind_front(&LastProgress::ShowWith, this));
}

void LastProgress::SetProgress(float progress) {
    progressText->SetText(ProgressLabel(progress));
    progressBar->SetValue(progress);
}

void LastProgress::ShowWith(TexturePtr picture) {
    loader_.Show(*cover, std::move(picture), false);
    Show();
}

void LastProgress::Show() {
    slide_.Stop();
    GetNode().SetActive(true).SetAnchoredPosition(OutOfSight(shownPosition_));
    slide_ = TweenAnchoredPosition(GetNode(), shownPosition_, kSlideSeconds);
    // The wait starts together with the slide, so the card rests in place for about 4.4 of the 5
    // seconds.
    StartRoutine(WaitCloseSelf());
}

void LastProgress::Hide() {
    slide_.Stop();
    loader_.Clear(*cover);
    GetNode().SetActive(false);
}

Routine LastProgress::WaitCloseSelf() {
    co_await Seconds(kStaySeconds);
    CloseSelf();
}

void LastProgress::CloseSelf() {
    if (!GetNode().IsActive()) return;
    StopRoutines();
    slide_.Stop();
    slide_ = TweenAnchoredPosition(GetNode(), OutOfSight(shownPosition_), kSlideSeconds);
    slide_.OnComplete(*this, [this] { Hide(); });
}

void LastProgress::OnPointerUp(const Pointer& pointer) {
    const Vec2 travel = pointer.position - pointer.pressPosition;
    // A travel of (60, 20) closes the card. One of (30, 0) is too short and one of (60, 80) too
    // steep, so both count as a tap.
    if (travel.x > swipeThreshold && travel.x > std::abs(travel.y))
        CloseSelf();
    else
        OnPictureClicked();
}

void LastProgress::OnPictureClicked() {
    if (!data_ || data_->PuzzleId.empty()) return;
    const PictureItemPtr item = MakePictureItem<MyPuzzleHistoryItemData>(*data_);
    ReportCoverClicked(*item);
    OpenChooser(item);
    Hide();
}

}  // namespace mosaria
