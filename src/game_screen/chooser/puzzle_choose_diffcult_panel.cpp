/*
 * Takes a picture from being opened in the chooser to a running game. Open clears what the
 * previous picture left, asks for the thumbnail and the full picture side by side, and sets the
 * wheel and the button from any saved game. Play goes through OnClickStartGame, which may ask
 * about a restart, to StartGame, and OpenGame follows at once or when OnFullPicture delivers the
 * texture. The work in between hangs on visit_, so resetting that scope is what keeps a late
 * result of one picture from reaching the next.
 */
#include "game_screen/chooser/puzzle_choose_diffcult_panel.h"

#include "ads_analytics/ads/ad_service.h"
#include "ads_analytics/analytics/analytics_attribution.h"
#include "ads_analytics/analytics/app_analytic_handler.h"
#include "game_screen/chooser/piece_count_wheel.h"
#include "game_screen/game_panel.h"
#include "game_screen/rewards/restart_game_popup.h"
#include "game_screen/rewards/save_share_utils.h"
#include "game_screen/tutorials/newbee_manager.h"
#include "localisation/localize.h"
#include "model/puzzle_constants.h"
#include "platform/core/log.h"
#include "platform/io/preferences.h"
#include "platform/tween/tween.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "services/content/category_picture_local_data.h"
#include "services/media/picture_requests.h"
#include "services/save/save_app_service.h"
#include "services/save/save_game_service.h"
#include "ui_framework/menu/navigation.h"
#include "ui_framework/menu/toast_popup.h"

namespace mosaria {
namespace {

using Names = Settings::InternalAppSettings;

constexpr std::string_view kLastPlayedDifficultyIndexKey = "jigsaw_last_played_difficulty_index";
constexpr int kDefaultIndex = 1;
/// Lets the restart popup close first.
constexpr float kRestartDelay = 0.5f;
constexpr float kLoadingBarSeconds = 5;

// A stored index outside the list, such as -1, gives the default 1, so that the result can index
// kPieceCounts without a further check.
int LastPlayedIndex() {
    const int index = Prefs().GetInt(kLastPlayedDifficultyIndexKey, kDefaultIndex);
    return index >= 0 && index < std::ssize(kPieceCounts) ? index : kDefaultIndex;
}

struct EarlierGame {
    int index;
    bool isFinished;
};

/// None unless the picture has a saved game of a count that is on offer.
std::optional<EarlierGame> FindEarlierGame(const std::string& pictureId) {
    const auto played = SaveGameService::FindPlayedGame(pictureId);
    if (!played) return std::nullopt;
    // The wheel can only rest on a count from the list, so a saved game of some other count is
    // treated here as if there were none.
    const std::optional<int> index = IndexOfPieceCount(played->TotalCount);
    if (!index) return std::nullopt;
    return EarlierGame{*index, played->IsFinished()};
}

// The controller, its current overlay and the open state are tested in that order, since either
// pointer may be null.
bool IsSubPageOpen() {
    const MenuController* pages = MenuController::GetMenuController(Names::SubViewControllerName());
    return pages && pages->CurrentOverlay() && pages->CurrentOverlay()->IsOpened();
}

void CloseRestartPopup() {
    MenuController* popups = PopupCanvas();
    if (!popups) return;
    for (RestartGamePopup* popup : popups->GetOverlays<RestartGamePopup>())
        popups->CloseOverlay(popup, /*animate=*/true);
}

}  // namespace

// Every widget used here is dereferenced without a check, so the layout must have filled the
// fields before this runs.
void PuzzleChooseDiffcultPanel::OnCreated() {
    MenuOverlay::OnCreated();
    backButton->OnClicked.Subscribe(*this, &PuzzleChooseDiffcultPanel::BackToMainCanvas);
    btnPlay->OnClicked.Subscribe(*this, &PuzzleChooseDiffcultPanel::OnClickStartGame);
    savePicBtn->OnClicked.Subscribe(*this, &PuzzleChooseDiffcultPanel::OnPicSaveClick);
    sharePicBtn->OnClicked.Subscribe(*this, &PuzzleChooseDiffcultPanel::OnPicShareClick);
    wheel->OnIndexChanged.Subscribe(*this, [this](int index) {
        // The reward list is indexed by the wheel's position and not by the number of pieces, so
        // it needs an entry for each count, in the same order.
        txtRewardCount->SetText(std::to_string(Settings::PuzzleSettings::DiamandRewardList[index]));
    });
}

// Showing a picture

void PuzzleChooseDiffcultPanel::Show(PictureItemPtr picture) {
    // Only itemData is set: the banner's picture stays null and isDailyPuzzle stays false, so a
    // caller that needs either has to build its own request.
    auto request = std::make_shared<ChooseDiffcultMenuOverlayOpenData>();
    request->itemData = std::move(picture);
    MenuController::SwitchFromToCanvas<PuzzleChooseDiffcultPanel>(
        Names::SubViewControllerName(), Names::GameplayMenuControllerName(), std::move(request));
}

void PuzzleChooseDiffcultPanel::Open(OpenDataPtr openData) {
    // The base call comes first, because the request is read back through OpenDataAs on the next
    // line.
    MenuOverlay::Open(std::move(openData));
    currentOpenData_ = OpenDataAs<ChooseDiffcultMenuOverlayOpenData>();
    if (!currentOpenData_) {
        LogError("PuzzleChooseDiffcultPanel Open openData is null");
        return BackToMainCanvas();
    }
    // It may still be open, and blocked, for a game that this picture now replaces.
    SetInteractable(true);
    PointAtPlayButton();
    // Ends the work for the previous picture before its state is cleared. In the other order a
    // download that was still running could put the old texture into cacheTexture_ again.
    visit_.Reset();
    // A start that was waiting for the previous picture must not open a game with this one.
    startByLoadSuccess_ = nullptr;
    cacheTexture_ = nullptr;
    imgPuzzlePicture->SetTexture(nullptr);
    ShowSaveShareButtons(false);
    if (const PictureItemPtr& picture = currentOpenData_->Picture()) {
        RequestThumbnail(picture->PictureID(), picture->PictureURL(), visit_, [this](TexturePtr thumbnail) {
            // The two requests race. A thumbnail that comes after the full picture is dropped, or
            // it would replace the sharp image on screen, which is also the one that the save and
            // share buttons pass on.
            if (!cacheTexture_) imgPuzzlePicture->SetTexture(std::move(thumbnail));
        });
        // The handle is kept so that StartGame can tell a download that is still running from one
        // that has ended without a picture.
        download_ = Spawn(visit_, LoadFullPicture());
    }
    ShowChoice();
    LogPageShow();
}

// An unfinished game at index 3 gives "Continue" with the wheel at 3. A finished one gives "Play"
// at 3 and enables the save and share group. Without an earlier game the wheel goes to the index
// that was last played.
void PuzzleChooseDiffcultPanel::ShowChoice() {
    const std::optional<EarlierGame> earlier = FindEarlierGame(currentOpenData_->PictureID());
    ShowLoading(false);
    objGemContent->SetActive(true);
    saveShareGroup->SetActive(earlier && earlier->isFinished);
    txtButtonContent->SetText(earlier && !earlier->isFinished ? Localize("Continue") : Localize("Play"));
    wheel->SetCenterItem(earlier ? earlier->index : LastPlayedIndex());
}

// The wheel and the play button give way to the bar, so a second start cannot be pressed while one
// is pending. The bar is not tied to the download: it fills in kLoadingBarSeconds whatever the
// network does.
void PuzzleChooseDiffcultPanel::ShowLoading(bool isLoading) {
    wheel->GetNode().SetActive(!isLoading);
    btnPlay->GetNode().SetActive(!isLoading);
    sliderProgress->GetNode().SetActive(isLoading);
    // The old tween is stopped before the value is set, since it would otherwise go on moving the
    // bar away from 0.
    StopTweens(*sliderProgress);
    sliderProgress->SetValue(0);
    if (isLoading) TweenProperty(*sliderProgress, &Slider::Value, &Slider::SetValue, 1.0f, kLoadingBarSeconds);
}

// The buttons sit inside saveShareGroup, so they are seen only when this has shown them and
// ShowChoice has found the picture finished.
void PuzzleChooseDiffcultPanel::ShowSaveShareButtons(bool isShow) {
    savePicBtn->GetNode().SetActive(isShow);
    sharePicBtn->GetNode().SetActive(isShow);
}

void PuzzleChooseDiffcultPanel::LogPageShow() const {
    const auto& request = *currentOpenData_;
    // The order is the reverse of Picture(): when both items are set, the banner's one is logged.
    if (const PictureItemPtr& picture = request.mHomeBannerItemData ? request.mHomeBannerItemData : request.itemData)
        AppAnalyticHandler::LogEventAnalyticJigsaw(AppAnalyticEventName::piece_count_page_show, *picture);
    AnalyticsAttribution::TrackEvent(AttributionEventToken::piece_count_page_show);
}

// The full picture

Routine PuzzleChooseDiffcultPanel::LoadFullPicture() {
    // A copy, so the id does not depend on currentOpenData_ while the routine is suspended.
    const std::string id = currentOpenData_->PictureID();
    auto loading = CategoryPictureLocalData::Instance().HasPreSetPic(id)
                       ? LoadBuiltInPlayPicture(id)
                       : DownloadPlayPicture(currentOpenData_->PictureURL());
    // A null texture means that loading has failed. cacheTexture_ then stays null and the routine
    // ends, which is the state in which StartGame begins a new attempt.
    if (TexturePtr texture = co_await loading)
        OnFullPicture(std::move(texture));
    else
        ShowToast(Localize("No network, please check!"));
}

// Both ways of loading end here. The texture is stored before the waiting start is called, because
// OpenGame hands cacheTexture_ to the game.
void PuzzleChooseDiffcultPanel::OnFullPicture(TexturePtr texture) {
    cacheTexture_ = std::move(texture);
    imgPuzzlePicture->SetTexture(cacheTexture_);
    // The exchange empties the member before the call, so a waiting start runs once at most.
    if (const auto start = std::exchange(startByLoadSuccess_, nullptr)) start();
    ShowSaveShareButtons(true);
}

void PuzzleChooseDiffcultPanel::OnPicSaveClick() {
    SaveShareUtils::PicSave(imgPuzzlePicture->GetTexture(), currentOpenData_->PictureID());
}

void PuzzleChooseDiffcultPanel::OnPicShareClick() {
    SaveShareUtils::PicShare(imgPuzzlePicture->GetTexture(), currentOpenData_->PictureID());
}

// Starting the game

void PuzzleChooseDiffcultPanel::OnClickStartGame() {
    // StartGame dereferences itemData, and OpenGame passes it to the game, so Picture() being set
    // through the banner's item is not enough here.
    if (!currentOpenData_ || !currentOpenData_->itemData) {
        BackToMainCanvas();
        return ShowToast(Localize("An error occurred, Please try again"));
    }
    const auto played = SaveAppService::GetPlayedGameByID(currentOpenData_->PictureID());
    // A saved game goes on only if it is unfinished and the wheel shows its own count. A finished
    // game, or a different count under the window, would replace it, so the player is asked first.
    if (played && (played->IsFinished() || played->TotalCount != kPieceCounts[wheel->Index()]))
        AskToRestart();
    else
        StartGame(Start::KeepingSave, wheel->Index());
}

void PuzzleChooseDiffcultPanel::AskToRestart() {
    auto question = std::make_shared<ResartGameOverlayOpenData>();
    // The popup keeps this callback and may outlive the panel, so it holds a handle that is tested
    // and not a bare pointer.
    question->OnClickRestartGame = [self = Handle(this)] {
        if (self) self->OnClickRestartGame();
    };
    MenuController::ShowPopup<RestartGamePopup>(std::move(question));
}

void PuzzleChooseDiffcultPanel::OnClickRestartGame() {
    // Play, pressed again meanwhile, would only ask the same question.
    btnPlay->GetNode().SetActive(false);
    // Being tied to visit_, the delayed start is dropped if the player goes back or another
    // picture is opened within the half second. The wheel's index is read when the delay ends.
    CallAfter(visit_, kRestartDelay, [this] { StartGame(Start::Afresh, wheel->Index()); });
}

// The confirmation is logged here, before the picture is known to be there, so the event counts a
// choice and not an opened game.
void PuzzleChooseDiffcultPanel::StartGame(Start start, int index) {
    if (NewbeeManager* firstRun = NewbeeManager::Instance())
        firstRun->CompleteNewbeeStep(NewbeeStep::Newbee_FirstChoose);
    AppAnalyticHandler::LogEventAnalyticJigsaw(AppAnalyticEventName::piece_count_confirm_click,
                                               *currentOpenData_->itemData, kPieceCounts[index]);
    AnalyticsAttribution::TrackEvent(AttributionEventToken::piece_count_confirm_click);
    ShowLoading(true);
    // With the picture already loaded the game opens within this call. Otherwise the choice is
    // stored, and OnFullPicture carries it out.
    if (cacheTexture_) return OpenGame(start, index);

    // Capturing this is enough: the function is a member of the panel, and Open clears it for each
    // new picture.
    startByLoadSuccess_ = [this, start, index] { OpenGame(start, index); };
    // The download has failed, but the network may be back.
    if (!download_.IsRunning()) download_ = Spawn(visit_, LoadFullPicture());
}

void PuzzleChooseDiffcultPanel::PointAtPlayButton() {
    NewbeeManager* firstRun = NewbeeManager::Instance();
    if (!firstRun) return;
    // Opening the picture completes the first step, and only then is the next one checked and
    // pointed at the play button. StartGame completes that one, and BackToMainCanvas stops it.
    firstRun->CompleteNewbeeStep(NewbeeStep::Newbee_FirstOpenPictrue);
    if (firstRun->CheckNeedNewbeeStep(NewbeeStep::Newbee_FirstChoose))
        firstRun->StartNewbeeStep({.step = NewbeeStep::Newbee_FirstChoose, .stepTrans = &btnPlay->GetNode()});
}

void PuzzleChooseDiffcultPanel::OpenGame(Start start, int index) {
    // Only now: a restart whose picture never comes must not cost the saved game.
    const auto played = SaveAppService::GetPlayedGameByID(currentOpenData_->PictureID());
    if (played && start == Start::Afresh) SaveGameService::DeleteSavedGameData(played->PuzzleId, played->SettingsId);

    auto game = std::make_shared<GameOverlayOpenData>();
    game->mPictureItemData = currentOpenData_->itemData;
    // This must not be null. StartGame checks cacheTexture_ before it calls, and OnFullPicture
    // sets it first.
    game->texture = cacheTexture_;
    game->difficultIndex = index;
    game->totalCount = kPieceCounts[index];
    game->isDailyPuzzle = currentOpenData_->isDailyPuzzle;
    game->OnStartGameComplete = [self = Handle(this)] {
        if (self) self->OnStartGameComplete();
    };
    // Stored when a game opens and not when the wheel turns, so counts that were merely looked at
    // do not become the next default.
    Prefs().SetInt(kLastPlayedDifficultyIndexKey, index);
    Prefs().Save();
    AdService::instance()->ShowInterstitialAd(TimingType::jigsaw_level_enter, /*needNewbieProtection=*/true);

    // The panel stays in front of the game screen while that gets ready, hence the order: block
    // touches, open the game, then come back to the top. OnStartGameComplete closes the panel, and
    // Open lifts the block if it is used again before that.
    BlockInput();
    GetMenuController()->OpenOverlay<GamePanel>(std::move(game));
    BringToFront();
}

void PuzzleChooseDiffcultPanel::OnStartGameComplete() {
    // ShowChoice turns the reward on again when the panel is next opened.
    objGemContent->SetActive(false);
    CloseSelf(/*goBack=*/false, /*animate=*/true);
}

// Leaving

void PuzzleChooseDiffcultPanel::BackToMainCanvas() {
    // Open also comes here without a request, so currentOpenData_ may be null throughout.
    if (NewbeeManager* firstRun = NewbeeManager::Instance()) firstRun->StopNewbeeStep(NewbeeStep::Newbee_FirstChoose);
    // Cancels a restart that is still waiting out its delay, which would otherwise open a game
    // after the player has left.
    visit_.Reset();
    CloseRestartPopup();
    // A collection's picture may also have been recommended, with no page of that collection to go back to.
    const bool isFromCollection =
        currentOpenData_ && currentOpenData_->Picture() && currentOpenData_->Picture()->IsCollection && IsSubPageOpen();
    MenuController::SwitchBackToCanvas(Names::GameplayMenuControllerName(), isFromCollection
                                                                                ? Names::SubViewControllerName()
                                                                                : Names::MainMenuControllerName());
}

void PuzzleChooseDiffcultPanel::OnHidden() {
    // The canvas can be left by ways other than the back button, so pending work is ended here as
    // well.
    visit_.Reset();
    // Left open, it would lie over a journey level, which comes to this canvas without it.
    if (IsOpened()) CloseSelf(/*goBack=*/false, /*animate=*/false);
    GetNode().SetActive(false);
}

}  // namespace mosaria
