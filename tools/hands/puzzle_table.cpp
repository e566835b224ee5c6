/*
 * Sets a play area on a bare canvas and starts puzzles cut from one loaded picture. The order of
 * the members matters: the area is built on the background's node, and the puzzle and tray
 * references point into the area. Each time the puzzle reports that it is initialised, its pieces
 * are handed to the tray.
 */
#include "hands/puzzle_table.h"

#include <algorithm>
#include <stdexcept>

#include "model/puzzle_constants.h"
#include "platform/scene/stage.h"
#include "platform/ui/canvas.h"

namespace mosaria {
namespace {

Image& AddBackground() {
    Node& canvas = Stage::Current().Root().AddChild("Table");
    canvas.Add<Canvas>();
    return canvas.Add<Image>(palette::kPage);
}

}  // namespace

PuzzleTable::PuzzleTable(HeadlessHost& host)
    : background(AddBackground()),
      area(AddPlayArea(background.GetNode())),
      picture(LoadTexture("PrePic/evening-boats_big", {.mipmaps = true})),
      host_(host) {
    puzzle.OnPuzzleInitialized.Subscribe(*this, [this](bool) { tray.Initialize(puzzle.PuzzlePieces()); });
}

PuzzleDataPackage PuzzleTable::Cut(int pieceCount) const {
    // Takes the first preset with exactly this count; there is no rounding to the nearest one.
    const auto preset = std::ranges::find(presets_, pieceCount, &PuzzleSettings::PieceCount);
    if (preset == presets_.end()) throw std::invalid_argument("No preset has that many pieces");
    return {picture, PuzzleFactory::FromPuzzleSettings(*preset, 0, "table")};
}

void PuzzleTable::Start(int pieceCount, std::optional<SavedGameData> save) {
    puzzle.Initialize(nullptr, Cut(pieceCount), std::move(save), Settings::PuzzleSettings::PuzzlePieceBoardSize);
    if (!host_.WaitUntil([this] { return puzzle.IsActive(); })) throw std::runtime_error("The puzzle did not start");
}

}  // namespace mosaria
