#include "menu_pages/home/picture_actions.h"

#include "ads_analytics/analytics/analytics_attribution.h"
#include "ads_analytics/analytics/app_analytic_handler.h"
#include "game_screen/chooser/choose_diffcult_open_data.h"
#include "game_screen/chooser/puzzle_choose_diffcult_panel.h"
#include "menu_pages/collections/collection_detail_panel.h"
#include "ui_framework/menu/menu_controller.h"

namespace mosaria {

using Names = Settings::InternalAppSettings;

void ReportCoverShown(const BasePictureItemViewData& item) {
    AppAnalyticHandler::LogEventAnalyticJigsaw(AppAnalyticEventName::image_cover_show, item);
    AnalyticsAttribution::TrackEvent(AttributionEventToken::image_cover_show);
}

void ReportCoverClicked(const BasePictureItemViewData& item) {
    AppAnalyticHandler::LogEventAnalyticJigsaw(AppAnalyticEventName::image_cover_click, item);
    AppAnalyticHandler::LogEventClickPicture(item);
    AnalyticsAttribution::TrackEvent(AttributionEventToken::image_cover_click);
}

void CloseTopPopup() {
    if (MenuController* popups = MenuController::GetMenuController(Names::PopupMenuControllerName()))
        popups->GoBack(true);
}

void OpenChooser(PictureItemPtr item) {
    CloseTopPopup();
    auto choice = std::make_shared<ChooseDiffcultMenuOverlayOpenData>();
    choice->itemData = std::move(item);
    MenuController::SwitchFromToCanvas<PuzzleChooseDiffcultPanel>(
        Names::SubViewControllerName(), Names::GameplayMenuControllerName(), std::move(choice));
}

void OpenChooserFromBanner(PictureItemPtr item, bool isDailyPuzzle) {
    auto choice = std::make_shared<ChooseDiffcultMenuOverlayOpenData>();
    choice->itemData = choice->mHomeBannerItemData = std::move(item);
    choice->isDailyPuzzle = isDailyPuzzle;
    MenuController::SwitchFromToCanvas<PuzzleChooseDiffcultPanel>(
        Names::MainMenuControllerName(), Names::GameplayMenuControllerName(), std::move(choice));
}

void OpenCollectionPage(std::shared_ptr<CollectionDetailOpenData> collection) {
    MenuController::SwitchFromToCanvas<CollectionDetailPanel>(Names::MainMenuControllerName(),
                                                              Names::SubViewControllerName(), std::move(collection));
}

}  // namespace mosaria
