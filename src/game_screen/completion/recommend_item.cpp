#include "game_screen/completion/recommend_item.h"

#include "ads_analytics/analytics/analytics_attribution.h"
#include "ads_analytics/analytics/app_analytic_handler.h"
#include "game_screen/chooser/puzzle_choose_diffcult_panel.h"
#include "game_screen/thumbnail.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "ui_framework/menu/menu_controller.h"

namespace mosaria {

void RecommendItem::OnCreated() {
    button->OnClicked.Subscribe(*this, &RecommendItem::OnPictureClicked);
}

void RecommendItem::SetItemData(const BasePictureItemViewData& itemData) {
    loading_.Reset();
    mItemData_ = nullptr;
    mEmptyIcon->SetActive(true);
    mPicture->SetTexture(nullptr);
    if (itemData.PictureID().empty()) return;

    GetNode().SetActive(true);
    mItemData_ = itemData.Copy();
    mItemData_->IsRecommend = true;
    RequestThumbnail(*mItemData_, loading_, [this](TexturePtr texture) {
        mEmptyIcon->SetActive(false);
        mPicture->SetTexture(std::move(texture));
    });
}

void RecommendItem::LogShowEvent() const {
    if (!mItemData_ || mEmptyIcon->IsActive()) return;
    AppAnalyticHandler::LogEventAnalyticJigsaw(AppAnalyticEventName::image_cover_show, *mItemData_);
    AnalyticsAttribution::TrackEvent(AttributionEventToken::image_cover_show);
}

void RecommendItem::OnPictureClicked() {
    if (!mItemData_) return;
    AppAnalyticHandler::LogEventAnalyticJigsaw(AppAnalyticEventName::image_cover_click, *mItemData_);
    AppAnalyticHandler::LogEventClickPicture(*mItemData_);
    AnalyticsAttribution::TrackEvent(AttributionEventToken::image_cover_click);

    using Names = Settings::InternalAppSettings;
    auto request = std::make_shared<ChooseDiffcultMenuOverlayOpenData>();
    request->itemData = mItemData_;
    MenuController::SwitchFromToCanvas<PuzzleChooseDiffcultPanel>(
        Names::SubViewControllerName(), Names::GameplayMenuControllerName(), std::move(request));
}

}  // namespace mosaria
