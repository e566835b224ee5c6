#pragma once

#include "game_screen/completion/post_game_chain.h"
#include "platform/core/routine.h"

namespace mosaria {

class GamePanel;

/// What the game screen does from the last piece on: it counts the puzzle, frames the picture, brings in the end panel
/// and starts the popups. However that is interrupted, the puzzle is counted once and its popups are queued once.
class PuzzleCompletion {
public:
    explicit PuzzleCompletion(GamePanel& panel) : panel_(panel) {}

    /// Ignored until the next Reset.
    void Begin();
    bool HasBegun() const { return step_ != Step::NotBegun; }

    /// Saves and counts the finished puzzle now, if that is still to be done, and returns whether it was.
    bool Settle();
    /// The player is leaving: the show stops where it is, and the popups follow them to the menu.
    void CutShort();
    /// Gives the screen back the look of a puzzle in play.
    void Reset();

private:
    enum class Step { NotBegun, Unsettled, Showing, Done };

    Routine Run();
    void SetToolsUsable(bool isUsable) const;
    void CountCompletion() const;
    void PrepareFinalPicture() const;
    void PlaySequence();
    void ShowGameOverViews() const;
    void OnSequenceComplete();
    void ShowInterstitial() const;
    void ShowSaveShareBtn();

    GamePanel& panel_;
    Step step_ = Step::NotBegun;
    PuzzleReward reward_;
    Scope show_;
};

}  // namespace mosaria
