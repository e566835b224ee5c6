#pragma once

#include <optional>

#include "model/game_type.h"
#include "platform/headless/headless_host.h"
#include "puzzle_engine/board/puzzle.h"
#include "puzzle_engine/play_area_layout.h"
#include "puzzle_engine/tray/puzzle_pieces_panel.h"

namespace mosaria {

/// The play area by itself on a canvas, with a built-in picture: for trying the engine without the rest of the game.
class PuzzleTable : public Owner {
public:
    explicit PuzzleTable(HeadlessHost& host);

    /// The preset of that piece count, cut for one and the same puzzle id.
    PuzzleDataPackage Cut(int pieceCount) const;
    /// Returns in the frame in which the puzzle is ready and the tray is filled.
    void Start(int pieceCount, std::optional<SavedGameData> save = {});

    Image& background;
    PlayArea area;
    Puzzle& puzzle = area.puzzle;
    PuzzlePiecesPanel& tray = area.puzzlePiecesPanel;
    /// Loaded with its smaller levels, as the game loads a picture to play.
    TexturePtr picture;

private:
    HeadlessHost& host_;
    std::vector<PuzzleSettings> presets_ = LoadPuzzlePresets();
};

}  // namespace mosaria
