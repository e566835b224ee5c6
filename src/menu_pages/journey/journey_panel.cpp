/*
 * Turns the current journey into a scrolling map of steps and keeps it in line with the player's
 * progress. Open chooses between the locked notice, the loading notice and the map, reads the
 * cached journey once and requests a fresh one when needed. Both sources lead to
 * ClearAndRecreateUI, which removes the old map and starts InitMap; that waits for the textures,
 * then makes the level data, the road and the steps. The journey itself lives in the shared
 * JourneyDataManager, and mappedJourneyId_ records which one the map on screen belongs to.
 */
#include "menu_pages/journey/journey_panel.h"

#include <algorithm>

#include "ads_analytics/analytics/app_analytic_handler.h"
#include "game_screen/journey/load_journey_game_popup.h"
#include "localisation/localize.h"
#include "menu_pages/journey/journey_award_panel.h"
#include "menu_pages/journey/journey_path.h"
#include "menu_pages/journey/journey_step_item.h"
#include "platform/core/log.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "services/media/texture_service.h"
#include "services/progress/journey_data_manager.h"
#include "services/progress/journey_levels.h"
#include "services/progress/journey_texture_loader.h"
#include "ui_framework/menu/navigation.h"
#include "ui_framework/utilities/color_utils.h"
#include "ui_framework/utilities/time_format_utils.h"

namespace mosaria {
namespace {

constexpr int kFetchRetries = 3;

JourneyDataManager& Journey() {
    return JourneyDataManager::Instance();
}

// Refers to shared data that ClearAndRecreateUI resets, so the result must not be kept across a
// rebuild.
const std::vector<PictureItemPtr>& LevelItems() {
    return Journey().journeyInfo.journeyItemDatas;
}

void LogPageShow() {
    if (const auto& journey = Journey().journeyData)
        AppAnalyticHandler::LogEventTravelPageShow("tab", std::to_string(journey->journeyId), journey->journeyName);
}

/// So that the reward popup finds its pictures ready.
void Preload(const JourneyAwardData& award) {
    // An award may lack either picture, so empty addresses are skipped.
    for (const std::string& url : {award.awardFrameUrl, award.awardUrl})
        if (!url.empty()) TextureService::Instance()->RequestTexture(url, TextureService::kFullSize);
}

/// A level of the old map, once entered, would count as progress on the new one.
void GiveUpLoadingLevel() {
    auto* loader = FindOn<LoadJourneyGamePopup>(PopupCanvas());
    if (loader && loader->IsOpened()) loader->BackToMainCanvas();
}

}  // namespace

void JourneyPanel::OnCreated() {
    // A panel that does not get the claim stops here, before its buttons are connected.
    if (!ClaimInstance()) return;
    TabOverlay::OnCreated();
    playBtn->OnClicked.Subscribe(*this, &JourneyPanel::OnPlayButtonClicked);
    awardPanelBtn->OnClicked.Subscribe(*this, &JourneyPanel::OnAwardPanelBtnClick);
}

void JourneyPanel::OnShown() {
    RefreshPanelInfo();
}

void JourneyPanel::OnHidden() {
    scrollTween_.Stop();
}

void JourneyPanel::Open(OpenDataPtr openData) {
    TabOverlay::Open(std::move(openData));
    const int puzzlesLeft = JourneyDataManager::PuzzlesLeftToUnlock();
    // With 3 puzzles left the locked notice shows, whatever map exists. With 0 left it is the map
    // if that belongs to the current journey, and the loading notice otherwise.
    emptyTips->SetActive(puzzlesLeft > 0);
    loadTips->SetActive(puzzlesLeft == 0 && !HasMap());
    mapView->SetActive(puzzlesLeft == 0 && HasMap());
    if (puzzlesLeft > 0) {
        emptyDiscText->SetText(Localize("Complete {0} puzzles more to unlock Journey!", puzzlesLeft));
        return;
    }
    LogPageShow();
    // The flag is set even if the cache turns out to be empty, so the cache is read at the first
    // unlocked opening and not again.
    if (!std::exchange(isLoadedLocalData_, true)) LoadCachedDataAndDisplay();
    // Later openings ask again until an answer has been accepted and its map is built;
    // isRefreshing_ prevents two requests at once.
    if (!isRefreshing_ && !(isRequested_ && HasMap())) RequestNewJourneyData();
}

bool JourneyPanel::HasMap() const {
    // An empty mappedJourneyId_ equals no id, so a map that is still loading does not count.
    return Journey().journeyData && mappedJourneyId_ == Journey().journeyData->journeyId;
}

void JourneyPanel::LoadCachedDataAndDisplay() {
    auto cached = JourneyDataManager::GetCachedJourneyData();
    if (!cached) return;
    Journey().journeyData = std::move(cached);
    ClearAndRecreateUI();
}

void JourneyPanel::RequestNewJourneyData() {
    isRefreshing_ = true;
    // The answer may come after the panel is gone; the handle is checked so that it is then
    // dropped.
    Journey().GenerateJourneyDataWithCache(
        [panel = Handle(this)](const JourneyData* journey, bool /*isNewJourney*/) {
            if (panel) panel->OnJourneyFetched(journey);
        },
        kFetchRetries);
}

void JourneyPanel::OnJourneyFetched(const JourneyData* journey) {
    // Cleared before the early return, since a failed request would otherwise block all later
    // ones.
    isRefreshing_ = false;
    // isRequested_ stays false after a failure or while the tab is hidden, so the next opening
    // asks again.
    if (!journey || !IsShown()) return;
    isRequested_ = true;
    if (HasMap()) {
        // The same journey may have a new end, or a name in another language.
        RefreshPlayButtonState();
        return;
    }
    LogPageShow();
    // A cached map that is still loading also gets here, and its loading starts afresh with the
    // fetched data.
    GiveUpLoadingLevel();
    ClearAndRecreateUI();
}

void JourneyPanel::ClearAndRecreateUI() {
    // Loading stops first, so that an earlier InitMap cannot add its steps to the new map. The
    // step pointers are then dropped before their nodes are destroyed.
    mapLoading_.Stop();
    mappedJourneyId_.reset();
    stepItems_.clear();
    stepsParent->DestroyChildren();
    // Walks a copy, as destroying a block may change the list of children. stepsParent is a child
    // too and has to survive, because the next map reuses it.
    for (Node* block : std::vector(contentParent->Children()))
        if (block != stepsParent) block->Destroy();
    Journey().journeyInfo = {};

    mapView->SetActive(false);
    loadTips->SetActive(true);
    if (Journey().journeyData) mapLoading_ = StartRoutine(InitMap(*Journey().journeyData));
}

// Takes its own copy of the journey, because the shared one can be replaced during the wait.
Routine JourneyPanel::InitMap(JourneyData data) {
    auto loading = JourneyTextureLoader::Instance().EnsureJourneyTextures(data);
    const Result<JourneyLocalTextures> textures = co_await loading;
    // Another journey became current during the wait, and these textures do not belong to it.
    if (!Journey().journeyData || Journey().journeyData->journeyId != data.journeyId) co_return;
    if (!textures) LogWarning("The journey's map lacks pictures: {}", textures.Error().message);

    mappedJourneyId_ = data.journeyId;
    // Missing textures do not stop the map: it is built without a background.
    bgImage->SetTexture(textures ? textures->Bg : nullptr);
    loadTips->SetActive(false);
    mapView->SetActive(true);
    CreateStepsMap();
    RefreshPlayButtonState();
    if (textures) LogPageShow();
}

void JourneyPanel::CreateStepsMap() {
    InitLevelsInfo();
    CreateStepsGameObject();
}

void JourneyPanel::InitLevelsInfo() {
    Journey().journeyInfoId = Journey().journeyData->journeyId;
    const auto& pictures = Journey().journeyData->journeyDatas;
    // Without the table or the pictures the level list stays empty, and CreateStepsGameObject then
    // makes no steps.
    if (const auto table = LoadJourneyLevelTable(); table && pictures)
        Journey().journeyInfo.journeyItemDatas = MakeJourneyLevelItems(*pictures, *table);
}

void JourneyPanel::CreateStepsGameObject() {
    const std::vector<PictureItemPtr>& items = LevelItems();
    if (items.empty()) {
        LogError("Journey info is not loaded.");
        return;
    }
    // 10 levels take 3 blocks, starting at levels 0, 4 and 8 of the list; the last block hides 2
    // of its 4 steps.
    for (std::size_t first = 0; first < items.size(); first += kStepsPerBlock) {
        AddPathBlock();
        Node& block = stepsParent->AddChild("Steps", stepsPrefab);
        // Blocks stack from the top, so each new one goes first to continue the map upwards.
        block.MoveToFirst();
        for (JourneyStepItem* step : block.FindAllBelow<JourneyStepItem>()) {
            if (stepItems_.size() == items.size()) {
                step->GetNode().SetActive(false);
                continue;
            }
            // The number of steps made so far is also the index of the next level, which relies on
            // the block yielding its steps in level order.
            const JourneyItemData& item = *items[stepItems_.size()]->mJourneyItemData;
            step->Init(item.LevelData.level, item.AwardData.has_value());
            stepItems_.push_back(step);
        }
    }
    RefreshAllStepsStatus();
    SetViewToCurLevel();
}

void JourneyPanel::AddPathBlock() {
    Node& block = contentParent->AddChild("Path", pathPrefab);
    // Going first puts the block above the earlier ones, and leaves stepsParent last among the
    // children, so the steps are drawn over the road.
    block.MoveToFirst();
    JourneyPath& path = *block.Get<JourneyPath>();
    path.SetLineColor(Journey().journeyData->colorLine);
    path.SetPathColor(Journey().journeyData->colorPath);
}

void JourneyPanel::RefreshPanelInfo() {
    if (!HasMap()) {
        // Hiding the tab stopped its map from loading, or another journey came while it was hidden.
        if (isLoadedLocalData_) ClearAndRecreateUI();
        return;
    }
    RefreshPlayButtonState();
    RefreshAllStepsStatus();
    SetViewToCurLevel();
}

void JourneyPanel::RefreshPlayButtonState() {
    // Needs a current journey: callers have checked HasMap or come from InitMap, which has checked
    // it.
    const JourneyData& journey = *Journey().journeyData;
    const int level = Journey().GetJourneyCurrentLevel();
    const bool isCompleted = Journey().IsCompleted();
    playButtonText->GetNode().SetActive(!isCompleted);
    levelText->GetNode().SetActive(!isCompleted);
    completeText->SetActive(isCompleted);

    // Of 12 levels the 12th can be played; a current level of 13 turns the button off.
    const bool canPlay = level <= std::ssize(LevelItems());
    playBtn->SetInteractable(canPlay);
    if (!journey.colorNum.empty())
        playImage->SetColor(canPlay ? ColorUtils::ParseHexColor(journey.colorNum) : disabledPlayColor);

    playButtonText->SetText(Journey().HasCurrentProgress() ? Localize("Continue") : Localize("Play"));
    levelText->SetText(Localize("Level {0}", level));
    timeText->SetText(TimeFormatUtils::FormatCountdownFromUnix(journey.onlineEndTime));
    titleText->SetText(journey.journeyName);
}

void JourneyPanel::RefreshAllStepsStatus() {
    const int level = Journey().GetJourneyCurrentLevel();
    // At level 5, step 5 is marked as current and steps 1 to 4 as passed.
    for (JourneyStepItem* step : stepItems_) step->SetData(step->Level() == level, step->Level() < level);
}

void JourneyPanel::SetViewToCurLevel() {
    if (stepItems_.empty()) return;
    // Blocks that were just added have no final positions until the layout has run, and the step
    // is measured below.
    UpdateLayout(GetNode());
    // Past the last level there is no step to show, and the view stays where the player left it.
    const auto current = std::ranges::find(stepItems_, Journey().GetJourneyCurrentLevel(), &JourneyStepItem::Level);
    if (current == stepItems_.end()) return;

    scrollTween_.Stop();
    const float range = scrollRect->ScrollRange();
    // A map that fits its view has nothing to scroll, and the division below needs a range above
    // zero.
    if (range <= 0) {
        scrollRect->SetNormalizedPosition(1);
        return;
    }
    const float stepHeight =
        (*current)->GetNode().RectIn(*contentParent).Center().y - contentParent->LocalRect().Bottom();
    // Centres the step in the view: at height 1500, with a view of 1000 and a range of 2000, the
    // target is 0.5. Steps near either end are clamped, so height 250 gives 0, the bottom.
    const float target = Clamp01((stepHeight - scrollRect->ViewLength() / 2) / range);
    // The flag is used up here, so one press of the play button leads to one animated scroll.
    if (std::exchange(needAnimScroll_, false))
        AnimateScrollTo(target);
    else
        scrollRect->SetNormalizedPosition(target);
}

void JourneyPanel::AnimateScrollTo(float target) {
    scrollTween_ = TweenProperty(*scrollRect, &ScrollView::NormalizedPosition, &ScrollView::SetNormalizedPosition,
                                 target, scrollAnimationDuration);
}

void JourneyPanel::OnPlayButtonClicked() {
    PictureItemPtr level = Journey().GetNextLevelData();
    if (!level) return;
    // Makes the map glide to the new level, instead of jumping, when it is next refreshed.
    needAnimScroll_ = true;
    // Has to come before `level` is moved into the popup, as the award is part of it.
    if (const auto& award = level->mJourneyItemData->AwardData) Preload(*award);
    LoadJourneyGamePopup::Show(std::move(level), LoadJourneyMenuOverlayOpenData::From::Tab);
}

void JourneyPanel::OnAwardPanelBtnClick() {
    JourneyAwardPanel::Show("travel");
}

}  // namespace mosaria
