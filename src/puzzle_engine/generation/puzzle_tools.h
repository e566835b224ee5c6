#pragma once

#include <string>
#include <string_view>

#include "model/puzzle_outline.h"

namespace mosaria {

struct SavedGameData;

namespace PuzzleTools {

/// The straight edge from (0, 0) to (1, 0).
Edge FlatEdge();
void Move(Edge& edge, Vec2 offset);
/// About the origin.
void Rotate(Edge& edge, float angle);
/// The same curve, travelled the other way. The segment lengths are reversed too, so both ways sample alike.
void ReverseOrder(Edge& edge);

/// The share of the cells that the save has filled, in whole percent.
int GetProgress(const SavedGameData& savedGame, int columns, int rows);
std::string CombineSettingsWithId(std::string_view settingsId, std::string_view puzzleId);

}  // namespace PuzzleTools
}  // namespace mosaria
