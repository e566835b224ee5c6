#pragma once

#include <memory>

#include "game_screen/game_overlay_open_data.h"
#include "model/puzzle_settings.h"
#include "platform/core/event.h"
#include "platform/scene/node.h"

namespace mosaria {

class Puzzle;
class PuzzlePiecesPanel;

// For scenes that try the board out by itself. No screen of the game uses them.

/// A board and its tray, started by hand.
class LandscapeOrientationPuzzleTest : public Component {
public:
    Puzzle* puzzle = nullptr;
    PuzzlePiecesPanel* puzzlePiecesPanel = nullptr;
    PuzzleSettings puzzleSettings;

    void InitializePuzzle(const GameOverlayOpenData& itemData);

private:
    void OnCreated() override;
};

/// Something that draws its frames into one texture.
class VideoSource {
public:
    virtual ~VideoSource() = default;
    virtual TexturePtr VideoTexture() const = 0;

    /// Each time it begins to play.
    Event<> OnStarted;
};

/// Cuts a video into pieces when it first plays.
class VideoPuzzleTest : public Component {
public:
    Puzzle* puzzle = nullptr;
    std::shared_ptr<VideoSource> videoPlayer;
    PuzzleSettings puzzleSettings;

private:
    void OnCreated() override;

    bool hasStarted_ = false;
};

}  // namespace mosaria
