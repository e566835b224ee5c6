#pragma once

#include <deque>
#include <optional>

#include "game_screen/tutorials/newbie_tool_data.h"
#include "platform/scene/single_instance.h"
#include "ui_framework/messaging/message_bus.h"

namespace mosaria {

/// The message that tells the tool bar to show a tutorial's tip.
GameMessage StartMessageOf(ToolTutorial tutorial);

/// Watches the play for the moment at which a tool would help, and has the tool bar show its tip. Tips come one at a
/// time, each after the last has been closed; only the hint's, which covers nothing, does not wait its turn.
class NewbieToolManager : public Component, public SingleInstance<NewbieToolManager> {
public:
    NewbieToolData newbieToolData;
    /// Seconds without a snap before the hint is pointed out.
    float tipsCd = 10;

    void OnGameStart();
    /// The puzzle is finished or left. Tips that were on their way stay pending, for a game in which they are seen.
    void OnGameStop();
    /// The border is complete: unless a piece is placed soon, the reference picture is pointed out.
    void StartBigPicWait();
    void OnPieceSnep() { tipsCdTimer_ = 0; }
    void OnPuzzleOnBoard(bool isSidePiece);
    void OnPuzzleInTray();
    void OnStepComplate() { isNewbieStepWorking_ = false; }

private:
    void OnCreated() override;
    void OnFrame(float seconds) override;

    void WatchDropsInTray(float seconds);
    void WatchBigPicWait(float seconds);
    void WatchIdleTime(float seconds);
    void Enqueue(ToolTutorial tutorial);
    void ShowNextTip();

    std::deque<ToolTutorial> stepsAction_;
    bool isNewbieStepWorking_ = false;
    int piecesInTrayCount_ = 0;
    float piecesInTrayTime_ = 0;
    std::optional<float> bigPicStepWaitTime_;
    bool needTipsAnim_ = false;
    float tipsCdTimer_ = 0;
    int sidePiecesOnBoradCount_ = 0;
};

}  // namespace mosaria
