#pragma once

#include <vector>

#include "model/piece_enums.h"
#include "platform/core/event.h"
#include "ui_framework/menu/menu_overlay.h"

namespace mosaria {

class Button;
class Puzzle;
class PuzzleImage;
class PuzzleImageToggle;
class PuzzlePanel;
class PuzzlePiece;
class PuzzlePiecesPanel;
class Slider;
class Text;

class PuzzleProgressWidget : public Component {
public:
    Text* label = nullptr;
    Slider* bar = nullptr;

    /// In percent.
    void SetValue(int value);
};

/// The screen on which the stock menus' puzzles are played. It counts the placed pieces, and saves the puzzle when the
/// player goes back or the app is paused or quit.
class PuzzleOverlay : public MenuOverlay {
public:
    Puzzle* puzzle = nullptr;
    PuzzlePiecesPanel* puzzlePiecesPanel = nullptr;
    PuzzlePanel* puzzlePanel = nullptr;
    PuzzleImage* puzzleImage = nullptr;
    /// Played forward when a puzzle is ready, and backward when it is complete.
    std::vector<TweenBase*> animations;
    PuzzleProgressWidget* puzzleProgressWidget = nullptr;
    Button* backButton = nullptr;
    PuzzleImageToggle* puzzleImageToggle = nullptr;
    Button* filterPuzzlePiecesButton = nullptr;

    /// Once for each puzzle.
    Event<> OnPuzzleComplete;

    /// The pieces that lie in their cells, restored ones included.
    int PiecesInSpot() const { return piecesInSpot_; }
    /// In whole percent.
    int PuzzleProgress() const;

    void OnBack() override { SaveAndQuit(); }
    void SaveAndQuit();
    /// Nothing for a puzzle that is at 0 % or complete.
    void SaveGame();
    /// Brings the clusters to the front, and the loose single pieces in front of those.
    void FilterPuzzlePieces();
    void PuzzleComplete();

private:
    void OnCreated() override;
    void OnPause(bool paused) override;
    void OnQuit() override { SaveGame(); }

    void OnPuzzleInitialized();
    void OnPuzzlePieceCreated(PuzzlePiece& piece);
    void OnPuzzleClearedValues();
    void CountPlacedPieces();
    void SetPiecesInSpot(int count);

    int piecesInSpot_ = 0;
    bool isComplete_ = false;
};

}  // namespace mosaria
