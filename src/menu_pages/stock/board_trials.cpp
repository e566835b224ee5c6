/*
 * Runs a board outside the game's own screens, either from a picture handed to InitializePuzzle or
 * from a video's texture. Both ways go through StartTrial, which passes no saved game and a fixed
 * piece size.
 */
#include "menu_pages/stock/board_trials.h"

#include "model/internal_app_settings.h"
#include "platform/device/screen.h"
#include "puzzle_engine/board/puzzle.h"
#include "puzzle_engine/tray/puzzle_pieces_panel.h"

namespace mosaria {
namespace {

constexpr float kPieceSize = 100;

void StartTrial(Puzzle& puzzle, const PuzzleSettings& settings, PictureItemPtr item, TexturePtr texture) {
    const PuzzleDataPackage package{std::move(texture), PuzzleFactory::FromPuzzleSettings(settings, 0, "")};
    puzzle.Initialize(std::move(item), package, std::nullopt, kPieceSize);
}

}  // namespace

void LandscapeOrientationPuzzleTest::OnCreated() {
    Screen::Current().SetTargetFrameRate(Settings::InternalAppSettings::TargetFramerate);
    // Subscribed ahead of any start, because the tray gets its pieces from the board only when
    // this event fires.
    puzzle->OnPuzzleInitialized.Subscribe(*this,
                                          [this](bool) { puzzlePiecesPanel->Initialize(puzzle->PuzzlePieces()); });
}

void LandscapeOrientationPuzzleTest::InitializePuzzle(const GameOverlayOpenData& itemData) {
    StartTrial(*puzzle, puzzleSettings, itemData.mPictureItemData, itemData.texture);
}

void VideoPuzzleTest::OnCreated() {
    videoPlayer->OnStarted.Subscribe(*this, [this] {
        // exchange returns the old value, so only the first start passes; when the video begins to
        // play again, the board stays as it is.
        if (!std::exchange(hasStarted_, true))
            StartTrial(*puzzle, puzzleSettings, nullptr, videoPlayer->VideoTexture());
    });
}

}  // namespace mosaria
