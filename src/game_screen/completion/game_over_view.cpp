/*
 * Slides the end panel up from below its resting place and fills it with pictures chosen on a
 * worker thread. The choice and the slide are separate routines, so pictures may arrive before,
 * during or after the movement.
 */
#include "game_screen/completion/game_over_view.h"

#include "ads_analytics/ads/ad_service.h"
#include "game_screen/completion/recommend_item.h"
#include "platform/core/jobs.h"
#include "platform/tween/tween.h"
#include "platform/ui/button.h"
#include "ui_framework/menu/navigation.h"

namespace mosaria {
namespace {

auto ChooseOnWorker(RecommendationSource source) {
    // The worker gets its own generator, seeded on the calling thread, so the shared GameRandom is
    // not used from two threads.
    return RunOnWorker([source = std::move(source), random = Random(GameRandom().Next())] {
        return ChooseRecommendations(source, random);
    });
}

}  // namespace

void GameOverView::OnCreated() {
    // The resting place is read before SlideIn first moves the panel.
    targetPos_ = GetNode().AnchoredPosition();
    moreBtn->OnClicked.Subscribe(*this, &GameOverView::OnClickedMoreButton);
}

void GameOverView::GetRecommendDatas(const BasePictureItemViewData* current) {
    // Drops a choice still under way, so that an older result cannot overwrite a newer one.
    choosing_.Reset();
    Spawn(choosing_, Recommend(RecommendationSource::Gather(current)));
}

Routine GameOverView::Recommend(RecommendationSource source) {
    auto choice = ChooseOnWorker(std::move(source));
    const auto picks = co_await choice;
    // The background needs both pictures, but a single one is still filled in below.
    bg->SetActive(picks[0] && picks[1]);
    for (std::size_t i = 0; i < picks.size(); ++i)
        if (picks[i]) recommendItems[i]->SetItemData(*picks[i]);
}

void GameOverView::Show() {
    Hide();
    GetNode().SetActive(true);
    StartRoutine(SlideIn());
}

Routine GameOverView::SlideIn() {
    Node& panel = GetNode();
    // Starts lower by its own height: 870 high and resting at 0, it starts at -870.
    panel.SetAnchoredPosition(targetPos_ - Vec2(0, panel.Size().y));
    SetMaskShow(true);
    co_await NextFrame();
    TweenAnchoredPosition(panel, targetPos_, duration).SetEase(Ease::OutCubic);
    for (const RecommendItem* item : recommendItems) item->LogShowEvent();
}

void GameOverView::Hide() {
    StopTweens(GetNode());
    GetNode().SetActive(false);
}

void GameOverView::SetMaskShow(bool isShow) {
    mask->SetActive(isShow);
}

void GameOverView::OnClickedMoreButton() {
    ReturnFromGameplay();
}

void GameOverView::ShowAd() {
    AdService::instance()->ShowInterstitialAd(TimingType::jigsaw_level_complete, /*needNewbieProtection=*/true);
}

}  // namespace mosaria
