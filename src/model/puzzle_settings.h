#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "model/puzzle_outline.h"

namespace mosaria {

// Every edge here runs from (0, 0) to (1, 0), with positive y pointing out of the cell, whichever side it is for.

/// Gives the cell in column x and row y edges of its own.
struct SpecialPuzzlePieceRule {
    int x = 0;
    int y = 0;
    /// By side; a side without one is cut like any other.
    std::array<std::optional<Edge>, kEdgesPerCell> edges;

    /// Null for a side that the rule leaves alone, or that does not exist.
    const Edge* TryGetEdge(int edgeIndex) const {
        return edgeIndex >= 0 && edgeIndex < kEdgesPerCell && edges[edgeIndex] ? &*edges[edgeIndex] : nullptr;
    }
};

/// The preset of one piece count.
struct PuzzleSettings {
    /// Stored in saves as the settings id.
    std::string id;
    int rows = 2;
    int columns = 2;
    std::vector<Edge> edgeOptions;
    std::vector<SpecialPuzzlePieceRule> specialPieceRules;
    bool enableRandomSpecialPieces = false;
    /// About one cell in this many gets one of the shapes below.
    int randomSpecialPieceInterval = 64;
    /// Their x and y are not used.
    std::vector<SpecialPuzzlePieceRule> randomSpecialPieceShapes;

    int PieceCount() const { return rows * columns; }
};

/// The game's presets from the resources, fewest pieces first: 36, 64, 100, 144, 225 and 400. Their ids are those
/// numbers as text. Empty, and logged, when the file cannot be read.
std::vector<PuzzleSettings> LoadPuzzlePresets();

}  // namespace mosaria
