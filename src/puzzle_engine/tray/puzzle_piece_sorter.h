#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "puzzle_engine/generation/grid.h"

namespace mosaria {

class PuzzlePiece;

struct PieceCountProbability {
    int weight = 0;
    int count = 0;

    static void Fields(auto& self, auto& field) {
        field("weight", self.weight);
        field("count", self.count);
    }
};

/// From where on the border a group's edge pieces come. The top and bottom rows count as a left and a right half.
struct SideDirectionWeight {
    int leftWeight = 0;
    int leftTopBottomWeight = 0;
    int rightWeight = 0;
    int rightTopBottomWeight = 0;

    static void Fields(auto& self, auto& field) {
        field("leftWeight", self.leftWeight);
        field("leftTopBottomWeight", self.leftTopBottomWeight);
        field("rightWeight", self.rightWeight);
        field("rightTopBottomWeight", self.rightTopBottomWeight);
    }
};

/// From which half a group's inner pieces come, and whether they are adjacent to pieces earlier in the order.
struct InsideDirectionWeight {
    int adjLeftWeight = 0;
    int notAdjLeftWeight = 0;
    int adjRightWeight = 0;
    int notAdjRightWeight = 0;

    static void Fields(auto& self, auto& field) {
        field("adjLeftWeight", self.adjLeftWeight);
        field("notAdjLeftWeight", self.notAdjLeftWeight);
        field("adjRightWeight", self.adjRightWeight);
        field("notAdjRightWeight", self.notAdjRightWeight);
    }
};

struct GroupProbabilityConfig {
    /// Of how many border pieces the group has.
    std::vector<PieceCountProbability> probabilities;
    std::optional<SideDirectionWeight> directionWeight;
    std::optional<InsideDirectionWeight> insideWeight;

    static void Fields(auto& self, auto& field) {
        field("probabilities", self.probabilities);
        field("directionWeight", self.directionWeight);
        field("insideWeight", self.insideWeight);
    }
};

struct SortSidePuzzleInfo {
    /// One for each group, from the first; later groups have none.
    std::vector<GroupProbabilityConfig> groupConfigs;

    static void Fields(auto& self, auto& field) { field("groupConfigs", self.groupConfigs); }
};

struct PuzzleSortConfigEntry {
    int pieceCount = 0;
    int id = 0;
    SortSidePuzzleInfo sortInfo;

    static void Fields(auto& self, auto& field) {
        field("pieceCount", self.pieceCount);
        field("id", self.id);
        field("sortInfo", self.sortInfo);
    }
};

/// A file of many configurations.
struct PuzzleSortConfigData {
    std::vector<PuzzleSortConfigEntry> configs;

    static void Fields(auto& self, auto& field) { field("configs", self.configs); }
};

/// Pieces by kind: true corners, the rest of the border, and inner ones.
struct GroupAllocation {
    int cornerCount = 0;
    int edgeCount = 0;
    int insideCount = 0;

    int Total() const { return cornerCount + edgeCount + insideCount; }
    bool operator==(const GroupAllocation&) const = default;
};

/// Another order for a new tray: groups of five whose mix of corner, edge and inner pieces is drawn by weights, so that
/// the start of a puzzle can be made easier or harder.
class PuzzlePieceSorter {
public:
    /// None when the resource is missing, blank or unreadable.
    static std::optional<SortSidePuzzleInfo> LoadConfig(int pieceCount, int configId);
    static std::optional<SortSidePuzzleInfo> ParseConfig(std::string_view text);

    /// Deals all of `stock` out over the groups.
    static std::vector<GroupAllocation> CalculateAllocations(GroupAllocation stock, const SortSidePuzzleInfo& sideInfo);
    static std::vector<PuzzlePiece*> SortPieces(std::span<PuzzlePiece* const> pieces, Grid grid,
                                                const SortSidePuzzleInfo& sideInfo);
};

/// The sorter's order, with the two pieces of the first-run demonstration brought forward while that is to be given.
std::vector<PuzzlePiece*> SortPiece(std::span<PuzzlePiece* const> pieces, const SortSidePuzzleInfo& sideInfo);

}  // namespace mosaria
