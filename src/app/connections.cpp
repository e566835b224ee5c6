#include "app/connections.h"

#include "ads_analytics/analytics/app_analytic_handler.h"
#include "game_screen/rewards/lucky_double_manager.h"
#include "game_screen/rewards/save_share_utils.h"
#include "game_screen/tutorials/tutorials.h"
#include "platform/core/routine.h"
#include "puzzle_engine/puzzle_hooks.h"
#include "services/progress/journey_data_manager.h"
#include "services/save/save_app_service.h"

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
    SaveAppService::ConnectLuckyDouble([] { return LuckyDoubleManager::Instence().HasLuckyDouble(); });

    // The game screen
    PuzzleHooks::Current().OnPicSave.Subscribe(RunOwner(), SaveShareUtils::PicSave);
    PuzzleHooks::Current().OnPicShare.Subscribe(RunOwner(), SaveShareUtils::PicShare);
    ConnectTutorialsToEngine();
    ReportPieceDrags();

    // The menu pages
}

}  // namespace mosaria
