#pragma once

#include <memory>

#include "game_screen/completion/puzzle_completion.h"
#include "game_screen/game_overlay_open_data.h"
#include "game_screen/play/piece_reactions.h"
#include "platform/core/event.h"
#include "puzzle_engine/generation/puzzle_factory.h"
#include "ui_framework/menu/menu_overlay.h"

namespace mosaria {

class Button;
class GameOverView;
class Group;
class Image;
class JourneyGameOverView;
class PlayTimeCounter;
class Puzzle;
class PuzzlePanel;
class PuzzlePiecesPanel;
class PuzzleToolBar;
class RawImage;

/// The screen that runs one puzzle, from a GameOverlayOpenData to the end panel. It starts, saves and leaves the
/// puzzle; PieceReactions answers the player's moves and PuzzleCompletion takes over at the last piece.
class GamePanel : public MenuOverlay {
public:
    // Filled by the layout.

    Puzzle* puzzle = nullptr;
    PuzzlePanel* puzzlePanel = nullptr;
    PuzzlePiecesPanel* puzzlePiecesPanel = nullptr;
    /// The reference picture.
    RawImage* displayerImage = nullptr;
    Button* backButton = nullptr;
    PuzzleToolBar* puzzleToolBar = nullptr;
    /// These three fade away when the puzzle is finished.
    Group* mObjTopGroup = nullptr;
    Group* mNewbieToolGroup = nullptr;
    Group* trayGroup = nullptr;
    /// These two are hidden then: the holders of the reference picture and of the theme panel.
    Node* mObjDisplayContent = nullptr;
    Node* mObjThemeContent = nullptr;
    GameOverView* gameOverView = nullptr;
    JourneyGameOverView* journeyGameOverView = nullptr;
    /// Covers the screen, and stops touches, while the board is being built.
    Image* screenMask = nullptr;
    /// How far the finished picture's frame reaches out beyond the board, in canvas units at the board's fitted zoom.
    float pictureFrameWidth = 0;

    /// The player has placed the last piece.
    Event<> OnPuzzleComplete;

    void Open(OpenDataPtr openData) override;
    /// Saves and leaves.
    void OnBackButtonClick();
    /// Does nothing until the board is ready, or once the player has left: the real save is never overwritten by an
    /// empty or a stale board.
    void SaveGame(bool isPause);
    /// Starts the completion routine, once for each puzzle.
    void PuzzleComplete();

    /// The record of the puzzle that was opened last.
    const GameOverlayOpenData& Game() const { return *mGameMenuOverlayOpenData_; }
    const PuzzleDataPackage& CurrentPuzzle() const { return currentPuzzle_; }
    /// The board is ready and the player has not left.
    bool IsPlaying() const { return phase_ == Phase::Playing; }
    static bool IsJourney() { return GameState::CurrentGameType() != GameType::NormalGame; }

    int TotalPiecesCount() const;
    /// The share of the pieces that are in their cells, in whole percent, rounded down.
    int PuzzleProgress() const;
    bool IsProgressComplete() const;
    int UsedHintCount() const;

    // The tools report their use through these, which add the state of the game.

    void LogEventHintRecived(int hintUseCount, int hintGetCount) const;
    void LogEventHintUse(int hintUseCount) const;
    void LogEventCleanUse() const;
    void LogEventEdgeUse() const;
    void LogEventViewUse() const;
    void LogEventBackGroundUse(int index) const;

private:
    friend class PuzzleCompletion;

    enum class Phase { Idle, Building, Playing };

    void OnCreated() override;
    void OnPause(bool paused) override;
    void OnQuit() override;
    void OnHidden() override;

    void StartGame();
    void StartBoard();
    void StartTools();
    std::optional<SavedGameData> FindSavedGame() const;
    void OnBoardReady();
    void OnStopGame();
    /// Ends whatever belongs to the present puzzle.
    void EndPuzzle();
    /// Lets go of the pieces and stops the play-time clock and the tools' tutorials.
    void StopPlay();
    void CountPlayTime(bool counts);
    template <class Builder, class... Counts>
    void LogToolEvent(Builder builder, Counts... counts) const;

    std::shared_ptr<const GameOverlayOpenData> mGameMenuOverlayOpenData_;
    PuzzleDataPackage currentPuzzle_;
    Phase phase_ = Phase::Idle;
    /// When the puzzle was opened.
    int lastPuzzleProgress_ = 0;
    /// The tray has two rows only because this puzzle is large.
    bool isTryPlayDoubleRaw_ = false;
    /// Null after the install's first day.
    PlayTimeCounter* playTimeCounter_ = nullptr;
    /// Owns the delayed start, the mask's fade and the banner's delay.
    Scope thisPuzzle_;
    PieceReactions reactions_{*this};
    PuzzleCompletion completion_{*this};
};

void BuildGamePanel(Node& root);

}  // namespace mosaria
