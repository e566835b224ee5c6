/*
 * Carries a puzzle from its last piece to the popups, as a state machine that runs from NotBegun
 * through Unsettled and Showing to Done. Begin spawns Run, which waits, settles the puzzle and
 * then plays a timed show on the panel's nodes. Settle saves, counts and earns the reward, and it
 * can also be reached early through GamePanel::SaveGame or CutShort. The reward waits in reward_
 * until either the end of the show or CutShort hands it to PostGameChain. The show's delays and
 * tweens hang on show_, so that dropping this scope stops them together.
 */
#include "game_screen/completion/puzzle_completion.h"

#include "ads_analytics/ads/ad_service.h"
#include "ads_analytics/analytics/app_analytic_handler.h"
#include "game_screen/completion/game_over_view.h"
#include "game_screen/completion/unclaimed_reward.h"
#include "game_screen/game_panel.h"
#include "game_screen/journey/journey_game_over_view.h"
#include "game_screen/journey/journey_level.h"
#include "game_screen/tools/puzzle_tool_bar.h"
#include "model/puzzle_constants.h"
#include "platform/ui/button.h"
#include "platform/ui/group.h"
#include "platform/ui/image.h"
#include "puzzle_engine/board/puzzle.h"
#include "puzzle_engine/board/puzzle_panel.h"
#include "puzzle_engine/input/input_gesture_service.h"
#include "puzzle_engine/tray/puzzle_pieces_panel.h"
#include "services/media/play_sound.h"
#include "services/progress/daily_task_manager.h"
#include "services/progress/journey_data_manager.h"
#include "services/settings/shared_preferences.h"

namespace mosaria {
namespace {

/// Lets the last piece glide home.
constexpr float kSettleDelay = 0.3f;

// The time line of the show, in seconds.
constexpr float kTopFadesAt = 1;
// The tray is gone at 1.5 + 0.5 = 2 s, just when the framing begins.
constexpr float kTrayFadesAt = 1.5f;
constexpr float kFramingAt = 2;
// The board comes to rest at 2 + 1.5 = 3.5 s, half a second before the panel.
constexpr float kEndPanelAt = 4;
constexpr float kPopupsAt = 5;
constexpr float kFadeSeconds = 0.5f;
constexpr float kFramingSeconds = 1.5f;

constexpr float kFramedScale = 0.8f;
/// The frame closes in on the picture from this size.
constexpr float kFrameStartScale = 1.08f;

constexpr int kTaskPieceCount = 100;
// Compared with >, so a count of 1 still asks for no interstitial and 2 is the first that does.
constexpr int kCompletionsWithoutAds = 1;

void LogLevelComplete(const JourneyItemData& item) {
    LogJourneyLevel(AppAnalyticHandler::LogEventTravelLevelComplete, item);
    JourneyDataManager& journeys = JourneyDataManager::Instance();
    if (const auto& journey = journeys.journeyData; journey && journeys.IsCompleted())
        AppAnalyticHandler::LogEventTravelComplete(std::to_string(journey->journeyId), journey->journeyName);
}

/// Puts the postcard of a journey level, if it has one, into the album.
PuzzleReward EarnReward(const GameOverlayOpenData& game) {
    PuzzleReward reward{.diamonds = Settings::PuzzleSettings::DiamandRewardList.at(game.difficultIndex)};
    const auto& level = game.mPictureItemData->mJourneyItemData;
    // Journey data on the item is not enough: outside journey mode it earns no postcard.
    if (GamePanel::IsJourney() && level) reward.postcard = level->AwardData;
    if (reward.postcard) JourneyDataManager::Instance().UpdateJourneyAwardSave(*reward.postcard);
    // The postcard is saved at once, but the diamonds are only noted as owed here. Crediting them
    // too would pay them twice.
    UnclaimedReward::Owe(reward.diamonds);
    return reward;
}

// The fades change only the alpha, so a group that has faded out needs both flags cleared as well,
// and Reset has to set them again.
void SetInPlay(Group& group, bool isInPlay) {
    group.interactable = isInPlay;
    group.blocksTouches = isInPlay;
}

}  // namespace

void PuzzleCompletion::Begin() {
    if (HasBegun()) return;
    // Set before Run starts, so that a SaveGame during the settle delay already finds a puzzle to
    // settle.
    step_ = Step::Unsettled;
    Spawn(show_, Run());
}

Routine PuzzleCompletion::Run() {
    // Stays off after the show as well: GamePanel::StartBoard turns it on for the next puzzle,
    // Reset does not.
    InputGestureService::Instance()->SetServiceEnabled(false);
    SetToolsUsable(false);
    co_await Seconds(kSettleDelay);
    // Does nothing if a pause during the delay has settled the puzzle already; the show goes on
    // either way.
    Settle();

    panel_.StopPlay();
    PlaySound("complete");
    AdService::instance()->HideBanner();
    panel_.puzzlePanel->PuzzleComplete();
    panel_.mObjDisplayContent->SetActive(false);
    panel_.mObjThemeContent->SetActive(false);
    PrepareFinalPicture();
    PlaySequence();
}

/// They are in sight for a moment after the last piece, when a hint would be wasted and a panel would cover the show.
void PuzzleCompletion::SetToolsUsable(bool isUsable) const {
    panel_.puzzleToolBar->GetNode().GetOrAdd<Group>().interactable = isUsable;
    panel_.trayGroup->interactable = isUsable;
}

bool PuzzleCompletion::Settle() {
    if (step_ != Step::Unsettled) return false;
    // Must change before SaveGame, which calls Settle itself. The inner call then returns false
    // and SaveGame goes on to write the board; with the step still Unsettled the two would call
    // each other without end.
    step_ = Step::Showing;
    panel_.SaveGame(/*isPause=*/false);
    CountCompletion();
    reward_ = EarnReward(panel_.Game());
    return true;
}

// The two tasks are independent: a daily puzzle of 100 pieces advances both.
void PuzzleCompletion::CountCompletion() const {
    const GameOverlayOpenData& game = panel_.Game();
    DailyTaskManager& tasks = DailyTaskManager::Instance();
    if (game.isDailyPuzzle) tasks.UpdateTaskProgress(TaskType::CompletePuzzle_Daily);
    if (panel_.TotalPiecesCount() == kTaskPieceCount) tasks.UpdateTaskProgress(TaskType::CompletePuzzle_100);

    AppAnalyticHandler::LogEventJigsawComplete(*game.mPictureItemData, panel_.TotalPiecesCount(),
                                               panel_.puzzle->GetTotalGameTime(),
                                               static_cast<float>(panel_.PuzzleProgress()), panel_.UsedHintCount(),
                                               panel_.puzzlePiecesPanel->CurrentSortConfigId());
    if (const auto& level = game.mPictureItemData->mJourneyItemData; level && GamePanel::IsJourney())
        LogLevelComplete(*level);
}

void PuzzleCompletion::PrepareFinalPicture() const {
    const Puzzle& puzzle = *panel_.puzzle;
    // Divided by the zoom to keep the frame's width on screen: a width of 10 at a zoom of 0.5
    // becomes 20 on the board, which is seen as 10 again.
    const Vec2 frameWidth(panel_.pictureFrameWidth / panel_.puzzlePanel->MiniZoom());
    puzzle.imgPuzzleFrame->GetNode().SetOffsets(-frameWidth, frameWidth).SetScale(kFrameStartScale);

    RawImage& picture = *puzzle.imgPuzzleFinal;
    // Last among its siblings, the picture is drawn over the pieces and hides their seams as it
    // fades in. Its alpha goes to 0 here because it is active well before that fade.
    picture.GetNode().SetActive(true).MoveToLast();
    picture.SetAlpha(0);
    picture.SetTexture(puzzle.PuzzleTexture());
    picture.SetUvRect(puzzle.PuzzleTextureRect());
}

void PuzzleCompletion::PlaySequence() {
    const Puzzle& puzzle = *panel_.puzzle;
    Node& board = puzzle.GetNode();
    // By the top bar's height on screen, at any zoom: a small puzzle on a tablet would otherwise rise out of sight.
    const float rise = panel_.mObjTopGroup->GetNode().Size().y / panel_.puzzlePanel->MiniZoom();
    // The group keeps its flags until its fade is over. The callback hangs on show_, so it cannot
    // switch off a group that Reset has just restored.
    const auto fadeOut = [this](Group& group) {
        return TweenAlpha(group, 0, kFadeSeconds).OnComplete(show_, [&group] { SetInPlay(group, false); });
    };
    Sequence(show_)
        .At(kTopFadesAt, fadeOut(*panel_.mObjTopGroup))
        .At(kTrayFadesAt, fadeOut(*panel_.mNewbieToolGroup))
        .At(kTrayFadesAt, fadeOut(*panel_.trayGroup))
        .At(kFramingAt, TweenAnchoredPosition(board, {0, rise}, kFramingSeconds))
        .At(kFramingAt, TweenScale(board, kFramedScale, kFramingSeconds))
        .At(kFramingAt, TweenAlpha(*puzzle.imgPuzzleFinal, 1, kFadeSeconds))
        .At(kFramingAt, TweenAlpha(*puzzle.imgPuzzleFrame, 1, kFadeSeconds))
        .At(kFramingAt, TweenScale(puzzle.imgPuzzleFrame->GetNode(), 1.0f, kFadeSeconds));
    // Both calls are dropped with show_: a player who leaves after 3 s sees no end panel, and
    // CutShort queues the popups instead.
    CallAfter(show_, kEndPanelAt, [this] { ShowGameOverViews(); });
    CallAfter(show_, kPopupsAt, [this] { OnSequenceComplete(); });
}

void PuzzleCompletion::ShowGameOverViews() const {
    if (GamePanel::IsJourney())
        panel_.journeyGameOverView->Show();
    else
        panel_.gameOverView->Show();
}

void PuzzleCompletion::OnSequenceComplete() {
    // Done from here on, so that a later CutShort does not queue the popups a second time.
    step_ = Step::Done;
    ShowInterstitial();
    panel_.gameOverView->SetMaskShow(false);
    panel_.journeyGameOverView->SetMaskShow(false);
    ShowSaveShareBtn();
    PostGameChain::Start(reward_);
}

void PuzzleCompletion::ShowInterstitial() const {
    const bool isJourney = GamePanel::IsJourney();
    // Journeys go by the level reached, other puzzles by the number completed.
    const bool isDue = isJourney ? IsJourneyPastAdFreeLevels() : CompletedPuzzleCount() > kCompletionsWithoutAds;
    if (isDue)
        AdService::instance()->ShowInterstitialAd(TimingType::jigsaw_level_complete,
                                                  /*needNewbieProtection=*/!isJourney, isJourney);
}

void PuzzleCompletion::ShowSaveShareBtn() {
    Puzzle& puzzle = *panel_.puzzle;
    for (const Button* button : {puzzle.savePicBtn, puzzle.sharePicBtn}) {
        Group& group = *button->GetNode().SetActive(true).Get<Group>();
        group.SetAlpha(0);
        TweenAlpha(group, 1, kFadeSeconds);
    }
    puzzle.SetButtonsScale();
}

// Works from any step. In Unsettled, Settle first moves on to Showing, so leaving 0.1 s after the
// last piece still counts the puzzle and queues its popups. In NotBegun and Done nothing is left
// to do but drop the scope.
void PuzzleCompletion::CutShort() {
    Settle();
    show_.Reset();
    if (step_ != Step::Showing) return;
    step_ = Step::Done;
    PostGameChain::StartInMenu(reward_);
}

// CutShort comes first, since a show that is still running owes its popups; only then may NotBegun
// let the next Begin through.
void PuzzleCompletion::Reset() {
    CutShort();
    step_ = Step::NotBegun;
    // Undoes the fades, which may have been stopped halfway, along with the flags that SetInPlay
    // cleared.
    for (Group* group : {panel_.mObjTopGroup, panel_.mNewbieToolGroup, panel_.trayGroup}) {
        group->SetAlpha(1);
        SetInPlay(*group, true);
    }
    SetToolsUsable(true);
    Puzzle& puzzle = *panel_.puzzle;
    // Takes back the rise and the framed scale.
    puzzle.GetNode().SetAnchoredPosition({0, 0}).SetScale(1.0f);
    puzzle.savePicBtn->GetNode().SetActive(false);
    puzzle.sharePicBtn->GetNode().SetActive(false);
    panel_.mObjDisplayContent->SetActive(true);
    panel_.gameOverView->Hide();
    panel_.journeyGameOverView->Hide();
}

}  // namespace mosaria
