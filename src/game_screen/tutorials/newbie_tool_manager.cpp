/*
 * Turns play events and elapsed time into tool tips. The event methods only count or start waits;
 * OnFrame judges the timed ones and queues what is due, then publishes one start message if no tip
 * is open. The working flag holds back the queue until ToolNewbieStepComplate arrives. The idle
 * hint is published directly and touches neither queue nor flag.
 */
#include "game_screen/tutorials/newbie_tool_manager.h"

#include <algorithm>

#include "model/game_type.h"
#include "platform/io/preferences.h"

namespace mosaria {
namespace {

constexpr std::string_view kGamesStartedKey = "NormalGameStartTimes";
constexpr int kGamesBeforeSkinTip = 3;
constexpr int kSidePiecesInARow = 2;
constexpr int kDropsInTray = 3;
constexpr float kDropsInTraySeconds = 12;
constexpr float kBigPicWaitSeconds = 5;

bool IsNormalGame() {
    return GameState::CurrentGameType() == GameType::NormalGame;
}

}  // namespace

GameMessage StartMessageOf(ToolTutorial tutorial) {
    using enum GameMessage;
    // In the order of ToolTutorial, whose value is the index.
    constexpr GameMessage kMessages[] = {SideNewbieStepStart, ClearNewbieStepStart, BigPicNewbieStepStart,
                                         ChangeSkinNewbieStepStart, TipsNewbieStepStart};
    return kMessages[static_cast<int>(tutorial)];
}

void NewbieToolManager::OnCreated() {
    if (!ClaimInstance()) return;
    MessageBus::Subscribe(GameMessage::ToolNewbieStepComplate, *this, &NewbieToolManager::OnStepComplate);
    // The count restarts with each new manager, so the skin tip needs three normal games within
    // one manager's life.
    Prefs().SetInt(kGamesStartedKey, 0);
}

void NewbieToolManager::OnGameStart() {
    needTipsAnim_ = true;
    tipsCdTimer_ = 0;
    if (!IsNormalGame() || !newbieToolData.IsNeeded(ToolTutorial::ChangeSkin)) return;
    const int started = Prefs().GetInt(kGamesStartedKey) + 1;
    Prefs().SetInt(kGamesStartedKey, started);
    if (started < kGamesBeforeSkinTip) return;
    Enqueue(ToolTutorial::ChangeSkin);
    newbieToolData.SetStepComplate(ToolTutorial::ChangeSkin);
}

void NewbieToolManager::OnGameStop() {
    needTipsAnim_ = false;
    bigPicStepWaitTime_.reset();
    piecesInTrayCount_ = 0;
    stepsAction_.clear();
}

void NewbieToolManager::StartBigPicWait() {
    // A journey level has no picture button for the tip to point at.
    if (IsNormalGame() && newbieToolData.IsNeeded(ToolTutorial::BigPic)) bigPicStepWaitTime_ = 0;
}

void NewbieToolManager::OnPuzzleOnBoard(bool isSidePiece) {
    if (!IsNormalGame()) return;
    // Any piece placed, border or not, ends the wait for the picture tip.
    bigPicStepWaitTime_.reset();
    if (!newbieToolData.IsNeeded(ToolTutorial::SidePieces)) return;
    // An inner piece breaks the run: border, inner, border counts 1, 0, 1, and only another border
    // piece makes it 2.
    sidePiecesOnBoradCount_ = isSidePiece ? sidePiecesOnBoradCount_ + 1 : 0;
    if (sidePiecesOnBoradCount_ >= kSidePiecesInARow) Enqueue(ToolTutorial::SidePieces);
}

void NewbieToolManager::OnPuzzleInTray() {
    if (IsNormalGame() && newbieToolData.IsNeeded(ToolTutorial::ClearPieces)) ++piecesInTrayCount_;
}

void NewbieToolManager::OnFrame(float seconds) {
    if (newbieToolData.IsNeeded(ToolTutorial::ClearPieces)) WatchDropsInTray(seconds);
    if (newbieToolData.IsNeeded(ToolTutorial::BigPic)) WatchBigPicWait(seconds);
    if (newbieToolData.IsNeeded(ToolTutorial::Tips)) WatchIdleTime(seconds);
    if (!stepsAction_.empty() && !isNewbieStepWorking_) ShowNextTip();
}

void NewbieToolManager::WatchDropsInTray(float seconds) {
    // The clock runs from the first drop and does not restart with later ones. Drops at 0, 5 and
    // 11 seconds bring the tip; if the third comes at 13, the first two have been forgotten and it
    // counts as one.
    piecesInTrayTime_ = piecesInTrayCount_ > 0 ? piecesInTrayTime_ + seconds : 0;
    if (piecesInTrayTime_ >= kDropsInTraySeconds) piecesInTrayCount_ = 0;
    if (piecesInTrayCount_ < kDropsInTray) return;
    piecesInTrayCount_ = 0;
    Enqueue(ToolTutorial::ClearPieces);
}

void NewbieToolManager::WatchBigPicWait(float seconds) {
    // Empty means that no wait is running, which differs from a wait that stands at 0.
    if (!bigPicStepWaitTime_) return;
    *bigPicStepWaitTime_ += seconds;
    if (*bigPicStepWaitTime_ < kBigPicWaitSeconds) return;
    bigPicStepWaitTime_.reset();
    Enqueue(ToolTutorial::BigPic);
}

void NewbieToolManager::WatchIdleTime(float seconds) {
    if (!needTipsAnim_) return;
    tipsCdTimer_ += seconds;
    if (tipsCdTimer_ < tipsCd) return;
    tipsCdTimer_ = 0;
    // Allows the hint once for each OnGameStart, however long the player then idles.
    needTipsAnim_ = false;
    MessageBus::Publish(StartMessageOf(ToolTutorial::Tips));
}

void NewbieToolManager::Enqueue(ToolTutorial tutorial) {
    // A cluster brings several border pieces home in one frame.
    if (std::ranges::find(stepsAction_, tutorial) == stepsAction_.end()) stepsAction_.push_back(tutorial);
}

void NewbieToolManager::ShowNextTip() {
    const ToolTutorial tutorial = stepsAction_.front();
    stepsAction_.pop_front();
    // Set before publishing, so that a completion sent in reply clears the flag instead of being
    // overwritten.
    isNewbieStepWorking_ = true;
    MessageBus::Publish(StartMessageOf(tutorial));
    // A tip counts as learnt once it is shown, not when it is closed.
    newbieToolData.SetStepComplate(tutorial);
}

}  // namespace mosaria
