#pragma once

#include <span>
#include <vector>

namespace mosaria {

class PuzzlePiece;
struct SavedGameData;

/// The order of a new game: rounds of five, each up to three border pieces (the four corners before all others) and
/// then inner ones, so that there is always something to start on. Otherwise the given order is kept.
std::vector<PuzzlePiece*> SortPiece(std::span<PuzzlePiece* const> pieces);

/// Puts the two pieces of the first-run demonstration second and third. False when one is not in the list.
bool BringFirstPlayPiecesForward(std::vector<PuzzlePiece*>& order);

/// The order of a resumed game; pieces that the save does not list come last.
std::vector<PuzzlePiece*> SavedOrder(std::span<PuzzlePiece* const> pieces, const SavedGameData& save);

/// A label for the analytics: fixed for a player's first five puzzles, random from then on.
int ChooseSortConfigId();

}  // namespace mosaria
