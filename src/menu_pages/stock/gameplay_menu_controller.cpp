/*
 * Plays puzzles one after another on a single board. StartPuzzle puts away the next button and
 * hands the board its package, settings and any saved game; when the board is complete,
 * OnPuzzleComplete clears up the save and starts a routine that offers the button after a delay.
 * The button picks a random puzzle and goes back to StartPuzzle. playNextRoutine_ holds the
 * pending offer, so that leaving the canvas or starting another puzzle can cancel it.
 */
#include "menu_pages/stock/gameplay_menu_controller.h"

#include "menu_pages/stock/puzzle_choice.h"
#include "menu_pages/stock/puzzle_overlay.h"
#include "model/puzzle_constants.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/ui/button.h"
#include "platform/ui/group.h"
#include "puzzle_engine/board/puzzle.h"
#include "services/save/save_game_service.h"
#include "services/settings/data_handler.h"
#include "services/settings/settings_service.h"
#include "ui_framework/tween/tween_base.h"

namespace mosaria {

using Settings::InternalAppSettings;

void GameplayMenuController::OnCreated() {
    MenuController::OnCreated();
    InternalAppSettings::GameplayMenuControllerName() = GetNode().Name();
    LogError("GameplayMenuController created");
    GetOverlay<PuzzleOverlay>()->OnPuzzleComplete.Subscribe(*this, &GameplayMenuController::OnPuzzleComplete);
    nextButtonTween_ = nextButton->GetNode().Get<TweenBase>();
    nextButton->OnClicked.Subscribe(*this, &GameplayMenuController::NextButtonOnClick);
}

void GameplayMenuController::OnHidden() {
    puzzle->Clear();
    // An offer still waiting would otherwise bring up the button after the canvas has been left.
    playNextRoutine_.Stop();
}

void GameplayMenuController::StartPuzzle(const PuzzleSettingsPackage& puzzlePackage, bool tryLoad) {
    // Cancels the last puzzle's offer before anything else, or its button could appear over the
    // new board.
    playNextRoutine_.Stop();
    SetNextButtonTouchable(false);
    nextButtonTween_->StopTween(true);

    currentPuzzle_ = PuzzleFactory::ToPuzzleDataPackage(puzzlePackage);
    auto save = tryLoad ? FindSavedGame(puzzlePackage.puzzleId, puzzlePackage.puzzleSettings.id) : std::nullopt;
    // The options are read at each start and set before Initialize, so a change in the settings
    // counts from the next puzzle on.
    puzzle->FreeSnapEnabled = SettingsService::GetSettingValue(SettingsOptions::FreeSnap);
    puzzle->PiecesRotationEnabled = SettingsService::GetSettingValue(SettingsOptions::Rotation);
    puzzle->ShuffleOnInitialized = SettingsService::GetSettingValue(SettingsOptions::ShufflePieces);
    puzzle->Initialize(puzzlePackage.picItemData, currentPuzzle_, std::move(save),
                       Settings::PuzzleSettings::PuzzlePieceBoardSize);
}

void GameplayMenuController::OnPuzzleComplete() {
    // Still the puzzle just completed, since only StartPuzzle replaces currentPuzzle_.
    const PuzzleData& finished = *currentPuzzle_.puzzleData;
    // A picture has one save file, which may hold a game at another piece count.
    if (const auto save = FindSavedGame(finished.puzzleId, finished.settingsId); save && !IsFinished(*save))
        SaveGameService::DeleteSavedGameData(finished.puzzleId, finished.settingsId);
    playNextRoutine_ = Spawn(*this, OfferNextPuzzle());
}

Routine GameplayMenuController::OfferNextPuzzle() {
    co_await Seconds(PlayNextPuzzleDelay);
    // Opened to touches before the tween plays, so the button can be pressed while it is still
    // appearing.
    SetNextButtonTouchable(true);
    nextButtonTween_->PlayForward(true);
}

void GameplayMenuController::SetNextButtonTouchable(bool touchable) {
    Group& group = *nextButton->GetNode().Get<Group>();
    // The button's node stays active when it is out of sight, so both flags go off together to
    // keep it from taking touches meant for the board.
    group.blocksTouches = group.interactable = touchable;
}

void GameplayMenuController::NextButtonOnClick() {
    const PuzzleInfoObject* next = DataHandler::Instance()->categoriesRepository.GetRandomPuzzleInfoObject();
    // With no puzzle or no piece count to choose from, the finished board and the button stay. The
    // check also keeps the draw below from an empty range.
    if (!next || next->options.empty()) return;
    // The upper end is exclusive: three options give 0, 1 or 2.
    const PuzzleSettingsPtr& option = next->options[GameRandom().Range(0, static_cast<int>(next->options.size()))];
    StartPuzzle(PuzzleChoice{next, &option->puzzleSettings}.Package(), /*tryLoad=*/true);
    // After StartPuzzle, which stops this tween and would cut the hiding short.
    nextButtonTween_->PlayBackward(true);
}

void GameplayMenuController::OpenMainMenu() {
    SwitchBackToCanvas(GetNode().Name(), InternalAppSettings::MainMenuControllerName());
}

}  // namespace mosaria
