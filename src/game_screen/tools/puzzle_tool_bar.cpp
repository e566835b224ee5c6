/*
 * Turns clicks on the tools into actions on the board, the tray and the reference picture, and
 * keeps the hint balance. The balance lives in autoSnapCount_, and RefreshTipCountView both draws
 * and stores it, so each change is followed by that call. A click on the hint places a piece and
 * then takes one hint, or shows an ad when none is left. OnFrame measures the time without a snap
 * and offers hints for an ad. Panels that close themselves report it over the message bus, which
 * keeps the button states right.
 */
#include "game_screen/tools/puzzle_tool_bar.h"

#include "ads_analytics/ads/ad_service.h"
#include "ads_analytics/ads/get_tips_ad_item.h"
#include "game_screen/game_mode_texts.h"
#include "game_screen/game_panel.h"
#include "game_screen/tools/hint_balance.h"
#include "game_screen/tools/hint_button.h"
#include "game_screen/tools/tool_tips.h"
#include "game_screen/tutorials/newbee_manager.h"
#include "game_screen/tutorials/newbie_tool_manager.h"
#include "localisation/localize.h"
#include "platform/io/preferences.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "puzzle_engine/board/puzzle.h"
#include "puzzle_engine/board/puzzle_image_displayer.h"
#include "puzzle_engine/board/puzzle_panel.h"
#include "puzzle_engine/tray/puzzle_pieces_panel.h"
#include "services/media/play_sound.h"
#include "ui_framework/menu/toast_popup.h"
#include "ui_framework/widgets/custom_state_button.h"

namespace mosaria {
namespace {

constexpr int kHintsForButtonAd = 1;
constexpr int kHintsForOfferedAd = 2;
/// A tool explains itself once, at this use.
constexpr int kUseWithToast = 2;

bool IsRewardedAdReady() {
    return AdService::instance()->IsRewardedAdReady();
}

bool IsTutorialPending(ToolTutorial tutorial) {
    // Without a tutorial manager nothing counts as pending, which is why MarkToolKnown can use the
    // instance unchecked.
    const NewbieToolManager* tutorials = NewbieToolManager::Instance();
    return tutorials && tutorials->newbieToolData.IsNeeded(tutorial);
}

/// A player who has found a tool needs no tip for it.
void MarkToolKnown(ToolTutorial tutorial) {
    if (IsTutorialPending(tutorial)) NewbieToolManager::Instance()->newbieToolData.SetStepComplate(tutorial);
}

void CountUseForToast(std::string_view countKey, TextKey toast) {
    // The first use stores 1, the second stores 2 and shows the toast, and the third gets 3 and
    // leaves without writing. Uses in a journey are not counted.
    const int use = Prefs().GetInt(countKey) + 1;
    if (GamePanel::IsJourney() || use > kUseWithToast) return;
    Prefs().SetInt(countKey, use);
    if (use == kUseWithToast) ShowToast(Localize(toast));
}

}  // namespace

void PuzzleToolBar::OnCreated() {
    // Must come before the refresh, which writes autoSnapCount_ back and would otherwise store the
    // initial 0 over the player's balance.
    autoSnapCount_ = StoredHintBalance();
    RefreshTipCountView();
    ListenToButtons();
    puzzle->OnPuzzleSnap.Subscribe(*this, [this] { cdTimer_ = 0; });
    // A complete border ends the edge filter, so the other pieces return without a click.
    puzzle->OnPuzzleAllConerFill.Subscribe(*this, [this](bool isBorderComplete) {
        if (isBorderComplete && isSortCornerPieces_) SetEdgePiecesOnly(false);
    });
    MessageBus::Subscribe(GameMessage::TipsNewbieStepStart, *this, &PuzzleToolBar::PointOutHint);
    MessageBus::Subscribe(GameMessage::CloseBigPicByCloseBtn, *this, [this] { btnShowPicture->SetState(false); });
    MessageBus::Subscribe(GameMessage::CloseChangeBgViewByCloseBtn, *this, [this] { btnChangeBG->SetState(false); });
}

void PuzzleToolBar::ListenToButtons() {
    const auto onClick = [this](const Component& tool, void (PuzzleToolBar::*handler)()) {
        tool.GetNode().Get<Button>()->OnClicked.Subscribe(*this, handler);
    };
    onClick(*tipsButton, &PuzzleToolBar::OnButtonTipClicked);
    onClick(*btnSort, &PuzzleToolBar::OnButtonSortClicked);
    onClick(*btnShowPicture, &PuzzleToolBar::OnButtonShowPictureClicked);
    onClick(*btnClear, &PuzzleToolBar::OnButtonClearClicked);
    onClick(*btnChangeBG, &PuzzleToolBar::OnButtonChangeBGClicked);
}

// A new game

void PuzzleToolBar::RefrashGameData() {
    curGetHintCount_ = curUseHintCount_ = 0;
}

void PuzzleToolBar::RefreshToolBar() {
    // The badge is not redrawn here. SetUnlimitedTipsActive, which follows at the start of a game,
    // does that with this balance.
    autoSnapCount_ = StoredHintBalance();
    isSortCornerPieces_ = false;
    puzzlePiecesPanel->Tools().SetIsSortCornerPieces(false);
    pictureDisplayer->Hide();
    pictureDisplayer->ResetPosition();
    bgChangeView->SetActive(false);
    // A hint still under way from the last game must not take from the balance of the new one.
    hint_.Stop();
    cdTimer_ = 0;
    adItem->OnHide();
    tipsButton->SetWiggling(false);
    toolTips->CloseAll();

    const bool isJourney = GamePanel::IsJourney();
    for (CustomStateButton* tool : {btnClear, btnSort, btnShowPicture, btnChangeBG}) {
        tool->SetState(false);
        tool->GetNode().SetActive(!isJourney);
    }
    journeyGameText->GetNode().Parent()->SetActive(isJourney);
    if (isJourney) journeyGameText->SetText(GetJourneyGameText(GameState::CurrentGameType()));
}

void PuzzleToolBar::SetUnlimitedTipsActive(bool isActive) {
    isUnlimitedTipsActive_ = isActive;
    RefreshTipCountView();
}

// Hints

void PuzzleToolBar::RefreshTipCountView() {
    // Returns before the balance is stored, which loses nothing: hints used in this mode do not
    // lower it.
    if (isUnlimitedTipsActive_) return tipsButton->ShowUnlimited();
    tipsButton->ShowBalance(autoSnapCount_, IsRewardedAdReady());
    StoreHintBalance(autoSnapCount_);
    if (autoSnapCount_ > 0 || IsRewardedAdReady()) return;
    // With no hints and no ad the badge shows a grey 0; this call back turns it into the video
    // icon once an ad is ready.
    AdService::instance()->SetRewardReadyAction(*this, [this] {
        if (IsShown()) RefreshTipCountView();
    });
}

void PuzzleToolBar::OnButtonTipClicked() {
    // One hint at a time. The balance falls only after the piece is placed, so with 1 left a
    // second click could otherwise start another hint on the same one.
    if (hint_.IsRunning()) return;
    if (!isUnlimitedTipsActive_ && autoSnapCount_ <= 0) return ShowAdForHint();
    tipsButton->SetWiggling(false);
    MarkToolKnown(ToolTutorial::Tips);
    hint_ = Spawn(*this, RunHint());
}

void PuzzleToolBar::ShowAdForHint() {
    const auto reward = [this] { ReceiveHints(kHintsForButtonAd); };
    AdService::instance()->ShowRewardedAd(*this, reward, TimingType::hint_1, GamePanel::IsJourney());
}

Routine PuzzleToolBar::RunHint() {
    const bool hasPlaced = co_await puzzlePiecesPanel->Tools().AutoSnapToBoard();
    // When no piece was placed, the hint is neither charged nor counted.
    if (!hasPlaced) co_return;
    if (!isUnlimitedTipsActive_) --autoSnapCount_;
    PlaySound("hint");
    gamePanel->LogEventHintUse(++curUseHintCount_);
    RefreshTipCountView();
}

void PuzzleToolBar::ReceiveHints(int count) {
    autoSnapCount_ += count;
    curGetHintCount_ += count;
    // Outside unlimited mode this puts the new balance into the preferences, so it has to come
    // before Save.
    RefreshTipCountView();
    // The player has paid for these with an ad.
    Prefs().Save();
    gamePanel->LogEventHintRecived(curUseHintCount_, curGetHintCount_);
}

void PuzzleToolBar::OnFrame(float seconds) {
    // The timer stops growing once it reaches totalCDTime. From then on the other conditions are
    // tested on each frame, until a snap, the end of an offer or a new game sets it back to 0.
    if (cdTimer_ < totalCDTime)
        cdTimer_ += seconds;
    else if (!isUnlimitedTipsActive_ && !adItem->IsVisible() && IsRewardedAdReady())
        OfferHintsForAd();
}

void PuzzleToolBar::OfferHintsForAd() {
    // Leaves the timer full, so the offer is tried again on the next frame and comes as soon as
    // play allows it.
    if (!gamePanel->IsPlaying() || gamePanel->IsProgressComplete()) return;
    adItem->TryShowAd([this](bool wasWatched) {
        if (wasWatched) ReceiveHints(kHintsForOfferedAd);
        // Reset whether or not the ad was watched, so a refusal also buys a full wait.
        cdTimer_ = 0;
    });
}

void PuzzleToolBar::PointOutHint() {
    // With an empty balance the click would lead to an ad instead of a hint, so the button is not
    // pointed out.
    if (!IsTutorialPending(ToolTutorial::Tips) || autoSnapCount_ <= 0) return;
    ReportTipShown(ToolTutorial::Tips);
    tipsButton->SetWiggling(true);
}

// The other tools

void PuzzleToolBar::OnButtonSortClicked() {
    // With all edge pieces on the board the filter can no longer be switched on, but one that is
    // on can still be switched off.
    if (puzzlePanel->IsAllCornerPiecesOnBoard() && !isSortCornerPieces_) return;
    if (NewbeeManager* firstRun = NewbeeManager::Instance()) firstRun->CompleteNewbeeStep(NewbeeStep::Newbee_FirstPlay);
    SetEdgePiecesOnly(!isSortCornerPieces_);
    MarkToolKnown(ToolTutorial::SidePieces);
    if (!isSortCornerPieces_) return;
    gamePanel->LogEventEdgeUse();
    CountUseForToast("SortToastTimes", "Show edge pieces only"_loc);
}

void PuzzleToolBar::SetEdgePiecesOnly(bool isOn) {
    // The flag, the tray, the loose pieces on the board and the button change together here, so
    // that they cannot disagree.
    isSortCornerPieces_ = isOn;
    puzzlePiecesPanel->Tools().SortCornerPieces(isOn);
    puzzlePanel->ShowAllNonCornerPiecesOnBoard(!isOn);
    btnSort->SetState(isOn);
}

void PuzzleToolBar::OnButtonShowPictureClicked() {
    // Asks the node itself instead of a stored flag, so the answer stays right after the picture
    // was closed by its own button.
    const bool shows = !pictureDisplayer->GetNode().IsActive();
    btnShowPicture->SetState(shows);
    if (!shows) return pictureDisplayer->Hide();
    pictureDisplayer->Show();
    MarkToolKnown(ToolTutorial::BigPic);
    gamePanel->LogEventViewUse();
}

void PuzzleToolBar::OnButtonClearClicked() {
    puzzlePiecesPanel->Tools().ClearNoConnectPieces();
    gamePanel->LogEventCleanUse();
    MarkToolKnown(ToolTutorial::ClearPieces);
    CountUseForToast("ClearToastTimes", "No individual puzzle pieces left on canvas"_loc);
}

void PuzzleToolBar::OnButtonChangeBGClicked() {
    bgChangeView->SetActive(!bgChangeView->IsActive());
    btnChangeBG->SetState(bgChangeView->IsActive());
    MarkToolKnown(ToolTutorial::ChangeSkin);
}

}  // namespace mosaria
