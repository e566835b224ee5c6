/*
 * Small helpers that place and reverse edges in memory, measure a save's progress and build a
 * combined key. Moving, turning and reversing change the edge passed in, so callers that need the
 * original work on a copy.
 */
#include "puzzle_engine/generation/puzzle_tools.h"

#include <algorithm>

#include <fmt/core.h>

#include "model/saved_game_data.h"

namespace mosaria::PuzzleTools {

Edge FlatEdge() {
    return {.points = {{.position = {0, 0}}, {.position = {1, 0}}}, .segmentsLength = {1}};
}

void Move(Edge& edge, Vec2 offset) {
    for (BezierPoint& point : edge.points) point.position += offset;
}

void Rotate(Edge& edge, float angle) {
    for (BezierPoint& point : edge.points) point.Rotate(angle);
}

// Lengths 2 and 5 become 5 and 2, so each still belongs to its own segment.
void ReverseOrder(Edge& edge) {
    std::ranges::reverse(edge.points);
    std::ranges::reverse(edge.segmentsLength);
    for (BezierPoint& point : edge.points) point.FlipControlPoints();
}

int GetProgress(const SavedGameData& savedGame, int columns, int rows) {
    if (columns <= 0 || rows <= 0) return 0;
    const auto placed = std::ranges::count(savedGame.data, PuzzlePieceState::Board, &PuzzlePieceSaveData::state);
    // Multiplying first keeps the fraction until the division, which rounds down: 199 of 200 cells
    // give 99, so 100 means that none is left.
    return static_cast<int>(100 * placed / (columns * rows));
}

std::string CombineSettingsWithId(std::string_view settingsId, std::string_view puzzleId) {
    // The puzzle id comes first, the reverse of the parameter order.
    return fmt::format("{}-{}", puzzleId, settingsId);
}

}  // namespace mosaria::PuzzleTools
