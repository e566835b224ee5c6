#include "app/connections.h"

#include "ads_analytics/analytics/app_analytic_handler.h"
#include "game_screen/tutorials/tutorials.h"
#include "platform/core/routine.h"
#include "puzzle_engine/puzzle_hooks.h"
#include "services/progress/journey_data_manager.h"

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

}  // namespace

void ConnectFolders() {
    // The services
    JourneyDataManager::ConnectToSaves();

    // The game screen
    ConnectTutorialsToEngine();
    ReportPieceDrags();

    // The menu pages
}

}  // namespace mosaria
