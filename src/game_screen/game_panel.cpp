/*
 * Runs a puzzle on the game screen, from Open through play to leaving. Open checks the data and,
 * at once or after a delay, StartGame builds the board; the puzzle's initialized event then moves
 * phase_ from Building to Playing. Saving and completing need a puzzle in play, and from the last
 * piece on PuzzleCompletion takes over, with SaveGame and Settle calling each other. Delayed calls
 * hang on thisPuzzle_, which is reset when a puzzle ends, so that none of them reaches the next
 * one.
 */
#include "game_screen/game_panel.h"

#include "ads_analytics/ads/ad_service.h"
#include "ads_analytics/analytics/analytics_attribution.h"
#include "ads_analytics/analytics/app_analytic_handler.h"
#include "ads_analytics/analytics/play_time_counter.h"
#include "game_screen/completion/game_over_view.h"
#include "game_screen/game_mode_texts.h"
#include "game_screen/game_screen_hooks.h"
#include "game_screen/game_util.h"
#include "game_screen/tools/puzzle_tool_bar.h"
#include "game_screen/tutorials/newbee_manager.h"
#include "game_screen/tutorials/newbie_tool_manager.h"
#include "model/puzzle_constants.h"
#include "platform/io/preferences.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "puzzle_engine/board/puzzle.h"
#include "puzzle_engine/input/input_gesture_service.h"
#include "puzzle_engine/tray/puzzle_pieces_panel.h"
#include "services/progress/journey_data_manager.h"
#include "services/save/save_game_service.h"
#include "services/settings/data_handler.h"
#include "services/settings/settings_game_manager.h"
#include "services/settings/shared_preferences.h"
#include "ui_framework/menu/navigation.h"
#include "ui_framework/menu/toast_popup.h"

namespace mosaria {
namespace {

constexpr float kStartDelay = 0.4f;
constexpr float kMaskFadeSeconds = 0.25f;
constexpr float kBannerDelay = 1;
constexpr float kModeHintSeconds = 3.5f;
constexpr std::string_view kPrefPrefix = "mode_first_played_";

/// Null when there is none for that index.
const PuzzleSettings* PresetAt(int difficultIndex) {
    const auto& presets = DataHandler::Instance()->puzzleSettingsObjects;
    return difficultIndex >= 0 && difficultIndex < std::ssize(presets) ? &presets[difficultIndex]->puzzleSettings
                                                                       : nullptr;
}

// StartBoard relies on this check: it dereferences the preset and the picture without looking
// again.
bool CanBePlayed(const GameOverlayOpenData& game) {
    return game.texture && game.mPictureItemData && PresetAt(game.difficultIndex);
}

void ShowModeHintOnce(GameType mode) {
    const std::string key = std::string(kPrefPrefix).append(NameOf(mode));
    if (Prefs().GetInt(key) == 1) return;
    // Noted before the toast is shown, so the hint is not repeated even if the game closes while
    // it is up.
    Prefs().SetInt(key, 1);
    Prefs().Save();
    ShowToast(GetJourneyGameFirstToastText(mode), kModeHintSeconds);
}

}  // namespace

void GamePanel::OnCreated() {
    MenuOverlay::OnCreated();
    backButton->OnClicked.Subscribe(*this, &GamePanel::OnBackButtonClick);
    // Subscribed once for all puzzles on this board, which is why OnBoardReady has to check the
    // phase.
    puzzle->OnPuzzleInitialized.Subscribe(*this, [this](bool) { OnBoardReady(); });
    puzzle->OnPuzzlePieceCreated.Subscribe(*this, [this](PuzzlePiece& piece) { reactions_.Watch(piece); });
    // Otherwise the pointer stays null, and CountPlayTime does nothing.
    if (GameUtil::IsWithinTwoDay()) playTimeCounter_ = &GetNode().Add<PlayTimeCounter>();
}

// Starting

void GamePanel::Open(OpenDataPtr openData) {
    // Ends the previous puzzle before the new data arrives, so that none of its delayed calls runs
    // against them.
    EndPuzzle();
    MenuOverlay::Open(std::move(openData));
    const auto game = OpenDataAs<GameOverlayOpenData>();
    if (!game || !CanBePlayed(*game)) return OnStopGame();
    mGameMenuOverlayOpenData_ = game;

    completion_.Reset();
    // The mask covers the screen and takes the touches. StartGame fades it out, but touches stay
    // blocked until OnBoardReady, however long the board takes.
    screenMask->SetAlpha(1);
    screenMask->SetHitTarget(true);
    if (game->needDelayStart)
        CallAfter(thisPuzzle_, kStartDelay, [this] { StartGame(); });
    else
        StartGame();
}

void GamePanel::StartGame() {
    const GameOverlayOpenData& game = Game();
    AdService::instance()->AddOpenPuzzleTimes();
    // |= still makes the call when the flag is already set, and keeps a true from an earlier
    // puzzle until OnHidden turns the double row off.
    isTryPlayDoubleRaw_ |= SettingsGameManager::Instance().TryAutoEnableDoubleRowForLargePuzzle(game.totalCount);
    TweenValue(thisPuzzle_, 1.0f, 0.0f, kMaskFadeSeconds, [this](float alpha) { screenMask->SetAlpha(alpha); });
    StartBoard();
    gameOverView->GetRecommendDatas(game.mPictureItemData.get());

    AppAnalyticHandler::LogEventAnalyticJigsaw(AppAnalyticEventName::jigsaw_page_enter, *game.mPictureItemData,
                                               game.totalCount);
    AnalyticsAttribution::TrackEvent(AttributionEventToken::jigsaw_page_enter);
    StartTools();
    AppAnalyticHandler::LogEventWithObject(AppAnalyticEventName::reward_ad_entry_show,
                                           JigsawADLogData::At(TimingType::hint_1));
    CountPlayTime(true);
    if (NewbieToolManager* tutorials = NewbieToolManager::Instance()) tutorials->OnGameStart();
}

void GamePanel::StartTools() {
    puzzleToolBar->RefrashGameData();
    puzzleToolBar->RefreshToolBar();
    // Only for a normal puzzle while none has been completed yet.
    puzzleToolBar->SetUnlimitedTipsActive(!IsJourney() && CompletedPuzzleCount() == 0);
}

void GamePanel::StartBoard() {
    const GameOverlayOpenData& game = Game();
    GameState::SetCurrentGameType(game.gameType);
    const PuzzleSettingsPackage request{.puzzleTexture = game.texture,
                                        .puzzleSettings = *PresetAt(game.difficultIndex),
                                        .puzzleId = game.PictureID(),
                                        .picItemData = game.mPictureItemData};
    currentPuzzle_ = PuzzleFactory::ToPuzzleDataPackage(request);
    if (!currentPuzzle_.puzzleData) return OnStopGame();
    currentPuzzle_.puzzleData->pictureURL = game.PictureURL();
    displayerImage->SetTexture(game.texture);
    InputGestureService::Instance()->SetServiceEnabled(true);

    // Needs currentPuzzle_, whose settings id the saved game is compared with.
    std::optional<SavedGameData> saved = FindSavedGame();
    // The base for the session's gain: opened at 40 and left at 65, a puzzle logs 25. The clamp
    // keeps a damaged save from distorting it.
    lastPuzzleProgress_ = saved ? std::clamp(saved->lastPuzzleProgress, 0, 100) : 0;
    puzzle->PiecesRotationEnabled = false;
    puzzle->FreeSnapEnabled = false;
    puzzle->ShuffleOnInitialized = true;
    if (IsJourney()) {
        puzzle->missingPieces = game.missingPieces;
        ShowModeHintOnce(game.gameType);
    }
    // Set before Initialize, as OnBoardReady ignores the event in any other phase and it may be
    // raised during the call.
    phase_ = Phase::Building;
    puzzle->Initialize(game.mPictureItemData, currentPuzzle_, std::move(saved),
                       Settings::PuzzleSettings::PuzzlePieceBoardSize);
}

// Gives nothing when there is no save, when a normal puzzle is to start afresh, or when the save
// has other settings; the board then starts new.
std::optional<SavedGameData> GamePanel::FindSavedGame() const {
    std::optional<SavedGameData> saved;
    if (IsJourney())
        saved = JourneyDataManager::Instance().GetJourneyCurrentLevelSave();
    else if (Game().isLoadSaveData)
        saved = SaveGameService::LoadSavedGameData(Game().PictureID());
    // The pieces of another count would land in cells that are not theirs.
    if (saved && saved->settingsId != currentPuzzle_.puzzleData->settingsId) saved.reset();
    return saved;
}

void GamePanel::OnBoardReady() {
    // Ignores the event of a board that was left while it was being built, and a second one for
    // the same board.
    if (phase_ != Phase::Building) return;
    phase_ = Phase::Playing;
    screenMask->SetHitTarget(false);
    if (!puzzle->startAssembled) puzzlePiecesPanel->Initialize(puzzle->PuzzlePieces());
    if (Game().OnStartGameComplete) Game().OnStartGameComplete();
    // A puzzle finished within this second has already hidden the banner, which must not come back
    // over the show.
    CallAfter(thisPuzzle_, kBannerDelay, [this] {
        if (!completion_.HasBegun()) AdService::instance()->ShowBannerAd();
    });
    reactions_.BeginPuzzle();
    // A run that died between its two writes leaves a full board that was never counted, with no piece left to place.
    if (IsProgressComplete()) PuzzleComplete();
}

// Progress and saving

int GamePanel::TotalPiecesCount() const {
    return puzzle->GetPiecesCount();
}

// Rounds down, so 100 means that all pieces are placed: 399 of 400 gives 99. An empty board gives
// 0 instead of a division by zero.
int GamePanel::PuzzleProgress() const {
    return TotalPiecesCount() > 0 ? 100 * puzzle->PlacedCount() / TotalPiecesCount() : 0;
}

// An empty board, with 0 of 0 placed, must not count as finished.
bool GamePanel::IsProgressComplete() const {
    return TotalPiecesCount() > 0 && puzzle->PlacedCount() == TotalPiecesCount();
}

int GamePanel::UsedHintCount() const {
    return puzzleToolBar->CurUseHintCount();
}

// May be called repeatedly for one puzzle, since Begin ignores all calls but the first.
void GamePanel::PuzzleComplete() {
    if (IsPlaying()) completion_.Begin();
}

// For a finished puzzle that is not settled yet, Settle calls back into this method. That inner
// call finds nothing to settle and writes the board, so the outer one returns without saving
// again.
void GamePanel::SaveGame(bool isPause) {
    if (!IsPlaying()) return;
    // Once it is saved as finished, a puzzle cannot be finished again: it must be counted in the same breath.
    if (completion_.Settle()) return;
    const int progress = PuzzleProgress();
    // A pause does not end the session, as the player may come back to the same board.
    if (!isPause) {
        AppAnalyticHandler::LogEventJigsawSessionEnd(
            *Game().mPictureItemData, TotalPiecesCount(), puzzle->GetCurGameTime(), UsedHintCount(),
            static_cast<float>(progress), static_cast<float>(progress - lastPuzzleProgress_));
    }
    SaveGameService::SaveGame(puzzle->Snapshot(), progress);
}

void GamePanel::OnPause(bool paused) {
    if (paused) SaveGame(/*isPause=*/true);
}

void GamePanel::OnQuit() {
    SaveGame(/*isPause=*/false);
}

// Leaving

void GamePanel::OnBackButtonClick() {
    if (NewbeeManager* firstRun = NewbeeManager::Instance()) firstRun->StopNewbeeStep(NewbeeStep::Newbee_FirstPlay);
    puzzlePiecesPanel->Tools().StopHint();
    SaveGame(/*isPause=*/false);
    AdService::instance()->ShowInterstitialAd(TimingType::jigsaw_level_exit, /*needNewbieProtection=*/false,
                                              IsJourney());
    OnStopGame();
}

void GamePanel::OnStopGame() {
    // Before EndPuzzle: a finish that is not settled yet is saved here, and SaveGame refuses once
    // the phase is Idle.
    completion_.CutShort();
    EndPuzzle();
    ReturnFromGameplay();
    StopPlay();
}

void GamePanel::EndPuzzle() {
    thisPuzzle_.Reset();
    // Clears only a board that is half built. The phase is already Idle when Clear runs, so an
    // event raised by it would be ignored.
    if (std::exchange(phase_, Phase::Idle) == Phase::Building) puzzle->Clear();
}

// Also called by PuzzleCompletion when the show begins, with the panel still open, so it must
// leave the board and the game data alone.
void GamePanel::StopPlay() {
    CountPlayTime(false);
    if (NewbieToolManager* tutorials = NewbieToolManager::Instance()) tutorials->OnGameStop();
    puzzlePiecesPanel->ClearAllClustersWrapper();
    puzzlePiecesPanel->ClearAllMovingPieces();
}

void GamePanel::CountPlayTime(bool counts) {
    if (playTimeCounter_) playTimeCounter_->isGameActive = counts;
}

void GamePanel::OnHidden() {
    thisPuzzle_.Reset();
    phase_ = Phase::Idle;
    AdService::instance()->HideBanner();
    GameScreenHooks::Current().OnGamePanelHidden.Raise();
    CountPlayTime(false);
    // Turns the double row off only if starting a puzzle here had turned it on, and clears the
    // flag for the next visit.
    if (std::exchange(isTryPlayDoubleRaw_, false)) SettingsGameManager::Instance().SetIsDoubleRow(false);
}

// The tools' analytics

template <class Builder, class... Counts>
void GamePanel::LogToolEvent(Builder builder, Counts... counts) const {
    // A tool may report before a puzzle has been opened, when there is no picture to log.
    if (!mGameMenuOverlayOpenData_) return;
    // The four common values come first and the caller's counts follow in the order given, which
    // has to match the builder's parameters.
    builder(*Game().mPictureItemData, TotalPiecesCount(), static_cast<float>(PuzzleProgress()),
            puzzle->GetTotalGameTime(), counts...);
}

void GamePanel::LogEventHintRecived(int hintUseCount, int hintGetCount) const {
    LogToolEvent(AppAnalyticHandler::LogEventHintRecived, hintUseCount, hintGetCount);
}

void GamePanel::LogEventHintUse(int hintUseCount) const {
    LogToolEvent(AppAnalyticHandler::LogEventHintUse, hintUseCount);
}

void GamePanel::LogEventCleanUse() const {
    LogToolEvent(AppAnalyticHandler::LogEventCleanUse, UsedHintCount());
}

void GamePanel::LogEventEdgeUse() const {
    LogToolEvent(AppAnalyticHandler::LogEventEdgeUse, UsedHintCount());
}

void GamePanel::LogEventViewUse() const {
    LogToolEvent(AppAnalyticHandler::LogEventViewUse, UsedHintCount());
}

// The hint count goes before the index; both are ints, so the compiler would not notice a swap.
void GamePanel::LogEventBackGroundUse(int index) const {
    LogToolEvent(AppAnalyticHandler::LogEventBackgroundUse, UsedHintCount(), index);
}

}  // namespace mosaria
