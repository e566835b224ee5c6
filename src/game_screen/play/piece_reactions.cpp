/*
 * Subscribes to five events of each watched piece and answers those that the player caused.
 * Joining a group and landing on the board each come as two events: the first does the logging and
 * bookkeeping, the second, at the end of the animation, brings sound, stars and praise. The
 * milestones already passed are kept in playEffectData_, which BeginPuzzle has to fill before the
 * first placing, or a resumed puzzle would be praised for old progress.
 */
#include "game_screen/play/piece_reactions.h"

#include "ads_analytics/analytics/app_analytic_handler.h"
#include "game_screen/game_panel.h"
#include "game_screen/play/effects.h"
#include "game_screen/tutorials/newbie_tool_manager.h"
#include "platform/device/device.h"
#include "puzzle_engine/board/puzzle.h"
#include "puzzle_engine/board/puzzle_panel.h"
#include "services/media/audio_service.h"
#include "services/media/effect_service.h"
#include "services/media/play_sound.h"
#include "services/progress/daily_task_manager.h"

namespace mosaria {
namespace {

constexpr float kRotateVolume = 0.3f;
constexpr float kPraiseVolume = 0.5f;
constexpr float kStarScale = 0.5f;
constexpr std::chrono::milliseconds kLightVibration{30};
constexpr int kLightAmplitude = 45;

void LogSnap(const PuzzlePiece& piece, const std::string& snapPosition) {
    AppAnalyticHandler::LogEventPieceSnap(piece.GetPuzzle().GetPuzzleData()->puzzleId, snapPosition,
                                          piece.AnalyticsIndex());
}

}  // namespace

void PieceReactions::Watch(PuzzlePiece& piece) {
    const auto answer = [this](auto& event, void (PieceReactions::*reaction)(PuzzlePiece&)) {
        // The handler keeps `this`, so this object has to last as long as the subscriptions made
        // in the panel's name.
        event.Subscribe(panel_, [this, reaction](PuzzlePiece& moved, PuzzlePieceEventOrigin origin) {
            // Checked when the event is raised, not when subscribing, so an animation that ends
            // after play has stopped gets no answer.
            if (origin == PuzzlePieceEventOrigin::Player && panel_.IsPlaying()) (this->*reaction)(moved);
        });
    };
    answer(piece.OnSnappedToPuzzleCluster, &PieceReactions::OnJoined);
    answer(piece.OnSnappedToPuzzleClusterAnimFinish, &PieceReactions::OnJoinEnded);
    answer(piece.OnRotated, &PieceReactions::OnRotated);
    answer(piece.OnSnappedToPuzzleBoard, &PieceReactions::OnPlaced);
    answer(piece.OnSnappedToPuzzleBoardAnimFinish, &PieceReactions::OnPlaceEnded);
}

void PieceReactions::BeginPuzzle() {
    // Replaces the flags of the puzzle before, so they do not carry over.
    playEffectData_ = PlayEffectData::PassedAt(Progress());
}

void PieceReactions::OnJoined(PuzzlePiece& piece) {
    LogSnap(piece, "group");
}

void PieceReactions::OnJoinEnded(PuzzlePiece& piece) {
    PlaySound("link");
    Sparkle(piece);
}

void PieceReactions::OnRotated(PuzzlePiece&) {
    PlaySound("puzzle-piece-rotate", kRotateVolume);
}

void PieceReactions::OnPlaced(PuzzlePiece& piece) {
    LogSnap(piece, "placed");
    DailyTaskManager::Instance().UpdateTaskProgress(TaskType::OnBoardPuzzle);
    // Only the last piece gets past this line, after it has been logged and counted for the daily
    // task like the others.
    if (!panel_.IsProgressComplete()) return;
    panel_.OnPuzzleComplete.Raise();
    panel_.PuzzleComplete();
}

void PieceReactions::OnPlaceEnded(PuzzlePiece& piece) {
    PlaySound("aside");
    // The last piece gets its sound but neither stars nor praise, as OnPlaced has already started
    // the puzzle's completion.
    if (panel_.IsProgressComplete()) return;
    Sparkle(piece);
    // Advance changes the flags, so it may run only once per placing; its result is kept for the
    // tutorial check below.
    const Praise praise = playEffectData_.Advance(Progress());
    ShowPraise(praise);
    NewbieToolManager* tutorials = NewbieToolManager::Instance();
    // Good is given only for the finished border, so this wait starts at most once per
    // BeginPuzzle.
    if (tutorials && praise == Praise::Good) tutorials->StartBigPicWait();
}

void PieceReactions::Sparkle(const PuzzlePiece& piece) const {
    Node& view = panel_.puzzlePanel->GetNode();
    // The stars follow the zoom of the puzzle panel: at a scale of 1.5 they play at 0.75.
    EffectService::Instance()->PlayStarEffect(view, piece.GetNode().WorldPosition(), view.Scale() * kStarScale);
    if (!AudioService::IsVibrationMute()) Device::Current().Vibrate(kLightVibration, kLightAmplitude);
}

void PieceReactions::ShowPraise(Praise praise) const {
    if (praise == Praise::None) return;
    Node& screen = panel_.GetNode();
    const Rect rect = screen.LocalRect();
    // Great starts from the middle of the top edge, and its badge's drop of 430 brings it down
    // into view. The other badges have no drop and play at the origin.
    const Vec2 position = praise == Praise::Great ? Vec2(rect.Center().x, rect.Top()) : Vec2(0);
    EffectService::Instance()->PlayEffect(EffectNameOf(praise), screen, position, 0);
    PlaySound(EffectNameOf(praise), kPraiseVolume);
}

BoardProgress PieceReactions::Progress() const {
    return {.percent = panel_.PuzzleProgress(),
            .isAllCornerPlaced = panel_.puzzle->IsAllCornerPiecesOnBoard(),
            .isAnySidePlaced = panel_.puzzle->IsAnySideAllCornerPiecesOnBoard()};
}

}  // namespace mosaria
