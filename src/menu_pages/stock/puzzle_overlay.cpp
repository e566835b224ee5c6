/*
 * Connects a puzzle to the screen around it: events from the puzzle and its pieces update the
 * progress display, play sounds and run the fades. The count of placed pieces and the completion
 * flag are shared by all of this. Clearing the puzzle resets both, each recount can complete it
 * once, and saving consults them to decide whether there is anything to keep.
 */
#include "menu_pages/stock/puzzle_overlay.h"

#include <fmt/format.h>

#include "menu_pages/stock/gameplay_menu_controller.h"
#include "platform/ui/button.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "puzzle_engine/board/puzzle.h"
#include "puzzle_engine/board/puzzle_image.h"
#include "puzzle_engine/board/puzzle_panel.h"
#include "puzzle_engine/tray/puzzle_pieces_panel.h"
#include "services/media/play_sound.h"
#include "services/save/save_game_service.h"
#include "ui_framework/tween/tween_base.h"

namespace mosaria {
namespace {

constexpr int kWhole = 100;
constexpr float kConnectVolume = 0.4f;
constexpr float kRotateVolume = 0.3f;

/// A listener for a piece's events that is silent while a save is replayed.
auto SoundForPlayer(std::string_view sound, float volume) {
    // The sound name is captured as a view, so its text must live as long as the subscription. The
    // callers pass string literals.
    return [sound, volume](PuzzlePiece&, PuzzlePieceEventOrigin origin) {
        if (origin == PuzzlePieceEventOrigin::Player) PlaySound(sound, volume);
    };
}

}  // namespace

void PuzzleProgressWidget::SetValue(int value) {
    label->SetText(fmt::format("{}%", value));
    // The bar runs from 0 to 1, so 50 becomes 0.5. The cast comes before the division to keep the
    // fraction.
    bar->SetValue(static_cast<float>(value) / kWhole);
}

void PuzzleOverlay::OnCreated() {
    // The widget pointers are used from here on, so the layout has to have set them before this
    // runs.
    MenuOverlay::OnCreated();
    puzzle->OnPuzzleInitialized.Subscribe(*this, [this](bool) { OnPuzzleInitialized(); });
    puzzle->OnPuzzlePieceCreated.Subscribe(*this, &PuzzleOverlay::OnPuzzlePieceCreated);
    puzzle->OnPuzzleClearedValues.Subscribe(*this, &PuzzleOverlay::OnPuzzleClearedValues);
    backButton->OnClicked.Subscribe(*this, &PuzzleOverlay::OnBack);
    puzzleImageToggle->OnStateChanged.Subscribe(*puzzleImage, &PuzzleImage::SetState);
    filterPuzzlePiecesButton->OnClicked.Subscribe(*this, &PuzzleOverlay::FilterPuzzlePieces);
    // Puts the screen into its cleared state at the start, without waiting for the first puzzle to
    // be cleared.
    OnPuzzleClearedValues();
}

void PuzzleOverlay::OnPause(bool paused) {
    if (paused) SaveGame();
}

void PuzzleOverlay::OnPuzzleInitialized() {
    if (!puzzle->startAssembled) puzzlePiecesPanel->Initialize(puzzle->PuzzlePieces());
    puzzleImage->SetImage(puzzle->PuzzleTexture(), puzzle->PuzzleTextureRect());
    for (TweenBase* animation : animations) animation->PlayForward(false);
    // Comes after the fades are started: if the restored pieces already fill the board, this
    // completes the puzzle and turns the fades back. In the other order the tools would stay
    // visible.
    CountPlacedPieces();
}

void PuzzleOverlay::OnPuzzlePieceCreated(PuzzlePiece& piece) {
    piece.OnSnappedToPuzzleCluster.Subscribe(*this, SoundForPlayer("puzzle-piece-connected", kConnectVolume));
    piece.OnRotated.Subscribe(*this, SoundForPlayer("puzzle-piece-rotate", kRotateVolume));
    piece.OnSnappedToPuzzleBoard.Subscribe(*this, [this](PuzzlePiece&, PuzzlePieceEventOrigin) {
        // Snaps on an inactive puzzle are not counted one by one. OnPuzzleInitialized counts
        // whatever lies in place by then.
        if (puzzle->IsActive()) CountPlacedPieces();
    });
}

void PuzzleOverlay::OnPuzzleClearedValues() {
    isComplete_ = false;
    SetPiecesInSpot(0);
    for (TweenBase* animation : animations) animation->StopTween(true);
}

void PuzzleOverlay::CountPlacedPieces() {
    SetPiecesInSpot(puzzle->PlacedCount());
    // The exchange runs only when all pieces are placed. With 36 pieces, a count of 35 returns on
    // the first test and leaves the flag alone. The first count of 36 sets the flag and goes on,
    // and any later one finds it set and returns.
    if (piecesInSpot_ < puzzle->GetPiecesCount() || std::exchange(isComplete_, true)) return;
    PuzzleComplete();
    OnPuzzleComplete.Raise();
}

void PuzzleOverlay::SetPiecesInSpot(int count) {
    // Stored first, because PuzzleProgress reads it.
    piecesInSpot_ = count;
    puzzleProgressWidget->SetValue(PuzzleProgress());
}

int PuzzleOverlay::PuzzleProgress() const {
    // Integer division rounds down, so 35 of 36 gives 97, and 100 is reached only with the last
    // piece. Without puzzle data the result is 0 and nothing is divided.
    return puzzle->GetPuzzleData() ? kWhole * piecesInSpot_ / puzzle->GetPiecesCount() : 0;
}

void PuzzleOverlay::PuzzleComplete() {
    puzzlePanel->PuzzleComplete();
    for (TweenBase* animation : animations) animation->PlayBackward(false);
}

void PuzzleOverlay::FilterPuzzlePieces() {
    // Later siblings are drawn in front, so the order of the two loops decides the result: the
    // loose pieces are moved last and end up above the clusters.
    for (PuzzlePiece* piece : puzzle->PuzzlePieces())
        if (piece->Cluster()) piece->GetNode().MoveToLast();
    for (PuzzlePiece* piece : puzzle->GetNoConnectPiecesOnBorad()) piece->GetNode().MoveToLast();
}

void PuzzleOverlay::SaveGame() {
    if (PuzzleProgress() > 0 && !isComplete_) SaveGameService::SaveGame(puzzle->Snapshot(), PuzzleProgress());
}

void PuzzleOverlay::SaveAndQuit() {
    SaveGame();
    // Under another kind of controller the cast gives null: the game is still saved, but no menu
    // is opened.
    if (auto* gameplay = dynamic_cast<GameplayMenuController*>(GetMenuController())) gameplay->OpenMainMenu();
}

}  // namespace mosaria
