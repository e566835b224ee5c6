/*
 * Shows the saved postcards in a grid, with a detail view for the one that is tapped. The open
 * source travels in the open data from Show to Open, which logs it. Each showing rebuilds the grid
 * from the save and starts with the detail view hidden. Saving and sharing take their picture and
 * award from the postcard in the detail view, so OpenDetail has to fill it first.
 */
#include "menu_pages/journey/journey_award_panel.h"

#include <algorithm>

#include "ads_analytics/analytics/app_analytic_handler.h"
#include "game_screen/journey/journey_award_prefab.h"
#include "game_screen/rewards/save_share_utils.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "services/progress/journey_data_manager.h"
#include "ui_framework/fit/manual_grid_layout_controller.h"
#include "ui_framework/menu/navigation.h"
#include "ui_framework/tween/tween_base.h"

namespace mosaria {
namespace {

// As long as the fade that the layout gives the detail view; a shorter wait would cut the fade
// off.
constexpr double kDetailCloseSeconds = 0.1;

}  // namespace

void JourneyAwardPanel::Show(std::string openSource) {
    auto data = std::make_shared<JourneyAwardPanelData>();
    data->openSource = std::move(openSource);
    OpenSubView<JourneyAwardPanel>(data);
}

void JourneyAwardPanel::OnCreated() {
    MenuOverlay::OnCreated();
    closeBtn->OnClicked.Subscribe(*this, &JourneyAwardPanel::OnCloseBtnClick);
    closeDetailBtn->OnClicked.Subscribe(*this, &JourneyAwardPanel::OnCloseDetailClick);
    saveBtn->OnClicked.Subscribe(*this, &JourneyAwardPanel::OnSaveClick);
    shareBtn->OnClicked.Subscribe(*this, &JourneyAwardPanel::OnShareClick);
}

void JourneyAwardPanel::Open(OpenDataPtr openData) {
    MenuOverlay::Open(std::move(openData));
    if (const auto data = OpenDataAs<JourneyAwardPanelData>())
        AppAnalyticHandler::LogEventAwardPageShow(data->openSource);
}

void JourneyAwardPanel::OnShown() {
    PopulateAwards();
    detailView->SetActive(false);
}

void JourneyAwardPanel::PopulateAwards() {
    const auto& won = JourneyDataManager::Instance().LoadJourneyAwardSave().journeyAwardDatas;
    // Reversed first, so that the postcards of one day are newest first as well.
    std::vector<JourneyAwardData> awards(won.rbegin(), won.rend());
    // Saved as A on day 1, then B and C on day 2, the awards are reversed to C, B, A. The stable
    // sort keeps that order, where an unstable one could swap C and B.
    std::ranges::stable_sort(awards, std::greater{}, &JourneyAwardData::completeTime);
    empty->SetActive(awards.empty());
    awardGrid->Build(awards, [this](Node& cell, const JourneyAwardData& award) { BindAwardItem(cell, award); });
}

void JourneyAwardPanel::BindAwardItem(Node& cell, const JourneyAwardData& awardData) {
    // The award is captured by value because the list it comes from is local to PopulateAwards and
    // is gone by the time of a tap.
    cell.Get<JourneyAwardPrefab>()->Init(awardData, [this, awardData] { OpenDetail(awardData); });
}

void JourneyAwardPanel::OpenDetail(const JourneyAwardData& awardData) {
    detailView->SetActive(true);
    tweenBase->PlayForward(true);
    awardPrefab->Init(awardData);
    journeyTital->SetText(awardData.journeyName);
}

void JourneyAwardPanel::OnCloseDetailClick() {
    // A second press during the fade would restart it and start another routine.
    if (moveCoroutine_.IsRunning()) return;
    tweenBase->PlayBackward(true);
    moveCoroutine_ = StartRoutine(CloseDetail());
}

Routine JourneyAwardPanel::CloseDetail() {
    // The view has to stay active while it fades, or the fade would not be seen.
    co_await Seconds(kDetailCloseSeconds);
    detailView->SetActive(false);
}

void JourneyAwardPanel::OnSaveClick() {
    // Returning before the event is logged keeps presses that save nothing out of the analytics.
    if (!awardPrefab->Picture()) return;
    const JourneyAwardData& card = *awardPrefab->AwardData();
    AppAnalyticHandler::LogEventPostcardClickSave(std::to_string(card.journeyId), card.journeyName, card.level);
    SaveShareUtils::PicSave(awardPrefab->Picture(), awardPrefab->PictureId());
}

void JourneyAwardPanel::OnShareClick() {
    if (!awardPrefab->Picture()) return;
    const JourneyAwardData& card = *awardPrefab->AwardData();
    AppAnalyticHandler::LogEventPostcardClickShare(std::to_string(card.journeyId), card.journeyName, card.level);
    SaveShareUtils::PicShare(awardPrefab->Picture(), awardPrefab->PictureId());
}

void JourneyAwardPanel::OnCloseBtnClick() {
    ReturnFromSubView();
}

}  // namespace mosaria
