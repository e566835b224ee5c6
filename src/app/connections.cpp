/*
 * Wires the events of the puzzle engine and the game screen to the code that answers them: saving,
 * sharing, drag reports, popups and the daily task toast. The subscriptions made here belong to
 * RunOwner(), except the toast's own, which belongs to the toast.
 */
#include "app/connections.h"

#include "ads_analytics/analytics/app_analytic_handler.h"
#include "game_screen/game_panel.h"
#include "game_screen/game_screen_hooks.h"
#include "game_screen/rewards/lucky_double_manager.h"
#include "game_screen/rewards/save_share_utils.h"
#include "game_screen/tutorials/tutorials.h"
#include "menu_pages/daily_tasks/daily_task_popup.h"
#include "menu_pages/daily_tasks/daily_task_toast.h"
#include "menu_pages/popups/favorable_popup.h"
#include "platform/core/routine.h"
#include "puzzle_engine/puzzle_hooks.h"
#include "services/progress/journey_data_manager.h"
#include "services/save/save_app_service.h"
#include "ui_framework/menu/navigation.h"
#include "ui_framework/messaging/event_queue_manager.h"

namespace mosaria {
namespace {

void ReportPieceDrags() {
    PuzzleHooks& engine = PuzzleHooks::Current();
    engine.OnPieceDragFromBottom.Subscribe(RunOwner(), [](const PieceDragReport& drag) {
        AppAnalyticHandler::LogEventPieceDragFromBottom(drag.puzzleId, drag.pieceCount, drag.pieceIndex);
    });
    engine.OnPieceDragFromBoard.Subscribe(RunOwner(), [](const PieceDragReport& drag) {
        AppAnalyticHandler::LogEventPieceDragFromBoard(drag.puzzleId, drag.pieceCount, drag.pieceIndex);
    });
}

/// The toast is added to the game screen when it is first needed.
void PlayTaskToast(const std::vector<TaskAnimationData>& steps) {
    // Without a game panel there is nothing to attach the toast to, and the steps are dropped.
    const auto* game = FindOn<GamePanel>(GameplayCanvas());
    if (!game) return;
    auto* toast = game->GetNode().FindBelow<DailyTaskGamePanelQueue>();
    if (!toast) {
        toast = game->GetNode().AddChild("TaskToast", BuildDailyTaskToast).Get<DailyTaskGamePanelQueue>();
        // Subscribing only where the toast is created keeps it to one subscription: later calls
        // find the existing toast and skip this block.
        GameScreenHooks::Current().OnGamePanelHidden.Subscribe(*toast, &DailyTaskGamePanelQueue::StopQueue);
    }
    // Moving the event queue on is left to the toast, through this callback, instead of being done
    // right after the call.
    toast->PlayQueue(steps, [] { EventQueueManager::Instence().ProcessNextEvent(); });
}

void ShowPopupsOfTheGameScreen() {
    GameScreenHooks& game = GameScreenHooks::Current();
    game.OnRatingPromptDue.Subscribe(RunOwner(), [] { MenuController::ShowPopup<FavorablePopup>(); });
    game.OnDailyTaskPopupDue.Subscribe(RunOwner(), [] { MenuController::ShowPopup<DailyTaskPopup>(); });
    game.OnDailyTaskSettlementDue.Subscribe(RunOwner(), PlayTaskToast);
}

}  // namespace

void ConnectFolders() {
    // The services
    JourneyDataManager::ConnectToSaves();
    // Passing a function lets the save service ask a game-screen manager without including its
    // header. The manager is looked up when the function runs, not when it is connected.
    SaveAppService::ConnectLuckyDouble([] { return LuckyDoubleManager::Instence().HasLuckyDouble(); });

    // The game screen
    PuzzleHooks::Current().OnPicSave.Subscribe(RunOwner(), SaveShareUtils::PicSave);
    PuzzleHooks::Current().OnPicShare.Subscribe(RunOwner(), SaveShareUtils::PicShare);
    ConnectTutorialsToEngine();
    ReportPieceDrags();

    // The menu pages
    ShowPopupsOfTheGameScreen();
}

}  // namespace mosaria
