#pragma once

#include "platform/core/routine.h"
#include "puzzle_engine/generation/puzzle_factory.h"
#include "ui_framework/menu/menu_controller.h"

namespace mosaria {

class Button;
class Puzzle;

/// The canvas on which the stock menus' puzzles are played, one after another. It holds a PuzzleOverlay.
class GameplayMenuController : public MenuController {
public:
    /// Seconds from the last piece to the next button.
    static constexpr float PlayNextPuzzleDelay = 1;

    Puzzle* puzzle = nullptr;
    /// Its node has a Group, and a tween that shows it.
    Button* nextButton = nullptr;

    /// With `tryLoad` the puzzle goes on from its saved game, if that has the package's piece count.
    void StartPuzzle(const PuzzleSettingsPackage& puzzlePackage, bool tryLoad);
    const PuzzleDataPackage& CurrentPuzzle() const { return currentPuzzle_; }
    /// Starts a random puzzle at a random piece count.
    void NextButtonOnClick();
    void OpenMainMenu();

private:
    void OnCreated() override;
    void OnHidden() override;

    void OnPuzzleComplete();
    Routine OfferNextPuzzle();
    void SetNextButtonTouchable(bool touchable);

    PuzzleDataPackage currentPuzzle_;
    TweenBase* nextButtonTween_ = nullptr;
    RoutineHandle playNextRoutine_;
};

/// The contents of its canvas.
void BuildGameplayScreens(Node& screens);

}  // namespace mosaria
