/*
 * Takes a journey level from the player's choice to a running game. Show opens the popup with a
 * request, Open checks it and starts the bar and the Load routine, and Load waits for the picture
 * before EnterLevel opens the game. The bar's tween and the routine both live in loading_, so
 * closing the popup ends them together.
 */
#include "game_screen/journey/load_journey_game_popup.h"

#include "ads_analytics/ads/ad_service.h"
#include "ads_analytics/analytics/app_analytic_handler.h"
#include "game_screen/game_panel.h"
#include "game_screen/journey/journey_level.h"
#include "localisation/localize.h"
#include "platform/core/clock.h"
#include "platform/core/log.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "services/media/picture_requests.h"
#include "ui_framework/menu/navigation.h"
#include "ui_framework/menu/toast_popup.h"
#include "ui_framework/tween/tween_base.h"

namespace mosaria {
namespace {

constexpr float kBarSeconds = 5;
constexpr double kShortestWait = 1;

// Expects a journey item whose piece count has a preset. Open checks both before it starts Load,
// which is why value() can be called here without a test.
OpenDataPtr GameFor(const PictureItemPtr& item, TexturePtr picture) {
    const JourneyLevel& level = item->mJourneyItemData->LevelData;
    auto game = std::make_shared<GameOverlayOpenData>();
    game->mPictureItemData = item;
    game->texture = std::move(picture);
    game->difficultIndex = IndexOfPieceCount(level.totalPieces).value();
    game->totalCount = kPieceCounts[game->difficultIndex];
    game->gameType = GameState::ParseGameMode(level.type);
    game->missingPieces = level.missingPieces;
    game->needDelayStart = true;
    return game;
}

}  // namespace

void LoadJourneyGamePopup::Show(PictureItemPtr level, LoadJourneyMenuOverlayOpenData::From from) {
    auto request = std::make_shared<LoadJourneyMenuOverlayOpenData>();
    request->itemData = std::move(level);
    request->openGameType = from;
    MenuController::ShowPopup<LoadJourneyGamePopup>(std::move(request));
}

void LoadJourneyGamePopup::Open(OpenDataPtr openData) {
    PopupMenu::Open(std::move(openData));
    const Request request = OpenDataAs<LoadJourneyMenuOverlayOpenData>();
    // Tested from the outside in, because each step dereferences the one before and the lines
    // below use the whole chain.
    if (!request || !request->itemData || !request->itemData->mJourneyItemData) {
        LogError("LoadJourneyGamePopup Open openData is null");
        BackToMainCanvas();
        return;
    }
    if (const int count = request->itemData->mJourneyItemData->LevelData.totalPieces; !IndexOfPieceCount(count)) {
        LogError("LoadJourneyGamePopup has no preset for {} pieces", count);
        BackToMainCanvas();
        ShowToast(Localize("An error occurred, Please try again"));
        return;
    }
    // Ends an earlier bar and routine, so that a second Open does not leave two loads running.
    loading_.Reset();
    levelText->SetText(Localize("Level {0}", request->itemData->mJourneyItemData->LevelData.level));
    sliderProgress->SetValue(0);
    // The bar runs for a fixed five seconds and does not follow the download. A picture that
    // arrives after two seconds opens the game while the bar is still moving.
    TweenValue(loading_, 0.0f, 1.0f, kBarSeconds, [this](float value) { sliderProgress->SetValue(value); });
    tweenBase->PlayForward(true);
    Spawn(loading_, Load(request));
}

void LoadJourneyGamePopup::Close(bool animate) {
    loading_.Reset();
    PopupMenu::Close(animate);
}

void LoadJourneyGamePopup::BackToMainCanvas() {
    CloseSelf(/*goBack=*/true, /*animate=*/true);
}

// The request is taken by value: the routine's own copy keeps the level's data alive across its
// waits.
Routine LoadJourneyGamePopup::Load(Request request) {
    const double earliestStart = RunSeconds() + kShortestWait;
    auto download = DownloadPlayPicture(request->PictureURL());
    const TexturePtr picture = co_await download;
    // Without a picture no game is opened. The routine ends here, and the popup stays up until it
    // is closed.
    if (!picture) {
        ShowToast(Localize("No network, please check!"));
        co_return;
    }
    // Waits only for what is left of the shortest wait: a picture that came after 0.3 seconds is
    // held for another 0.7, while a slower one has already used it up.
    co_await Seconds(earliestStart - RunSeconds());
    EnterLevel(request, picture);
}

void LoadJourneyGamePopup::EnterLevel(const Request& request, TexturePtr picture) {
    if (IsJourneyPastAdFreeLevels())
        AdService::instance()->ShowInterstitialAd(TimingType::jigsaw_level_enter,
                                                  /*needNewbieProtection=*/true, /*isJourney=*/true);
    LogJourneyLevel(AppAnalyticHandler::LogEventTravelLevelEnter, *request->itemData->mJourneyItemData);
    BackToMainCanvas();

    const OpenDataPtr game = GameFor(request->itemData, std::move(picture));
    // From the end panel the gameplay canvas is already there, so the next game opens on it as an
    // overlay.
    if (request->openGameType == LoadJourneyMenuOverlayOpenData::From::EndPanel)
        GameplayCanvas()->OpenOverlay<GamePanel>(game);
    else
        OpenGameplay<GamePanel>(game);
}

}  // namespace mosaria
