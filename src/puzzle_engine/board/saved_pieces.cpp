/*
 * Turns the pieces on a board into save records and back. Tray pieces and the others go into
 * separate lists, and a cluster is stored only as a number on its members' records. On loading,
 * DropUnusableRecords has to run before ApplySavedGameData, because the restorer relies on cells
 * and cluster numbers being in range. The tray list is applied last, and both lists share one
 * numbering of clusters. Numbers that end up without members are cleared away at the end.
 */
#include "puzzle_engine/board/saved_pieces.h"

#include <algorithm>
#include <cmath>

#include "platform/core/log.h"
#include "puzzle_engine/board/puzzle.h"

namespace mosaria {
namespace {

constexpr auto kFromSave = PuzzlePieceEventOrigin::SaveFile;
/// How far, in board units, a saved member of a cluster may lie from where the cluster's shape puts it.
constexpr float kShapeTolerance = 0.01f;

template <class Enum>
bool IsWithin(Enum value, Enum first, Enum last) {
    // Both ends count. An enum read from a save can hold a number that belongs to none of its
    // values.
    return value >= first && value <= last;
}

/// Lets through the first usable record of each cell.
class RecordCheck {
public:
    // Holds one flag per cell, all clear at first. Both lists are checked against the same flags,
    // so a tray record is dropped when a usable board record already has its cell.
    RecordCheck(Grid grid, std::string_view puzzleId) : grid_(grid), puzzleId_(puzzleId), isTaken_(grid.Count()) {}

    // The location is tested first, since Takes uses it as an index.
    bool Rejects(const PuzzlePieceSaveData& record) {
        if (!grid_.Contains(record.boardLocation)) {
            LogError("Fake save file located, please clear it {}", puzzleId_);
            return true;
        }
        return !Takes(record, IsWithin(record.state, PuzzlePieceState::Tray, PuzzlePieceState::Board));
    }

    bool Rejects(const PuzzlePieceTrayData& record) {
        return !grid_.Contains(record.boardLocation) || !Takes(record, true);
    }

private:
    bool Takes(const auto& record, bool hasKnownState) {
        const int cell = grid_.IndexOf(record.boardLocation);
        // A cluster number must stay below the number of cells, which limits how many clusters a
        // save can make the board create. With 48 cells, 47 passes and 48 does not; a negative
        // number means no cluster and passes.
        const bool isUsable = hasKnownState && !isTaken_[cell] && record.clusterId < grid_.Count() &&
                              std::isfinite(record.position.x) && std::isfinite(record.position.y) &&
                              IsWithin(record.direction, PuzzlePieceDirection::Up, PuzzlePieceDirection::Left);
        // Only a usable record claims the cell, so a damaged one does not block a good one that
        // follows.
        if (isUsable)
            isTaken_[cell] = true;
        else
            LogError("[Puzzle] Ignored a damaged record of piece {}:{} in the save of {}", record.boardLocation.x,
                     record.boardLocation.y, puzzleId_);
        return isUsable;
    }

    Grid grid_;
    // Only a view, so the save must outlive the check.
    std::string_view puzzleId_;
    std::vector<bool> isTaken_;
};

template <class Record>
std::vector<Record> ByCluster(std::vector<Record> records) {
    // Works on a copy, so the save keeps its order. Numbers 1, -1, 0, 1 become -1, 0, 1, 1. The
    // sort is stable, so members of one cluster join in the order in which they were saved.
    std::ranges::stable_sort(records, {}, &Record::clusterId);
    return records;
}

class Restorer {
public:
    explicit Restorer(Puzzle& puzzle) : puzzle_(puzzle) {}

    void Restore(const PuzzlePieceSaveData& record) {
        PuzzlePiece& piece = *puzzle_.PieceAt(record.boardLocation);
        // A turned piece can neither be placed nor joined, so placed pieces and cluster members
        // are set upright whatever the record says.
        const bool mayBeTurned = record.state != PuzzlePieceState::Board && record.clusterId < 0;
        piece.RotateTo(mayBeTurned ? record.direction : PuzzlePieceDirection::Up, false, kFromSave);
        if (record.state == PuzzlePieceState::Board) puzzle_.PlaceSilently(piece);
        if (record.state != PuzzlePieceState::Overlay) return;
        // Set before joining, because Join compares the piece's state with the cluster's.
        piece.SetState(PuzzlePieceState::Overlay);
        piece.GetNode().SetLocalPosition(record.position);
        Join(piece, record.clusterId);
    }

    void Restore(const PuzzlePieceTrayData& record) {
        PuzzlePiece& piece = *puzzle_.PieceAt(record.boardLocation);
        // Uses the place of the piece's cell and not the recorded position, so members of a tray
        // cluster lie in the right shape from the start.
        piece.GetNode().SetLocalPosition(puzzle_.CellPosition(piece.Cell()));
        Join(piece, record.clusterId);
    }

private:
    // Fills gaps in the numbering: with two clusters present, number 5 creates four more, and
    // those left empty are removed later. A piece whose state differs from that of the members
    // already there stays single, since a cluster has one state.
    void Join(PuzzlePiece& piece, int clusterId) {
        if (clusterId < 0) return;
        while (std::ssize(puzzle_.Clusters()) <= clusterId) puzzle_.CreateCluster();
        PuzzlePieceCluster& cluster = *puzzle_.Clusters()[clusterId];
        if (!cluster.PuzzlePieces().empty()) {
            if (cluster.State() != piece.State()) return;
            KeepInShape(piece, *cluster.PuzzlePieces().front());
        }
        piece.JoinCluster(cluster, kFromSave);
    }

    /// A cluster may have been saved while it was growing out of the tray or its members were still gliding together.
    void KeepInShape(PuzzlePiece& piece, const PuzzlePiece& first) const {
        // With the first member at (10, 20), a piece two columns to its right and pieces 100 wide,
        // the place is (210, 20).
        const Vec2 position =
            first.GetNode().LocalPosition() + Vec2(piece.Cell() - first.Cell()) * puzzle_.PuzzlePieceRectSize();
        if (glm::distance(position, piece.GetNode().LocalPosition()) > kShapeTolerance)
            piece.GetNode().SetLocalPosition(position);
    }

    Puzzle& puzzle_;
};

}  // namespace

void RecordPieces(const Puzzle& puzzle, SavedGameData& save) {
    for (const PuzzlePiece* piece : puzzle.PuzzlePieces()) {
        const int clusterId = puzzle.ClusterIdOf(*piece);
        if (piece->State() == PuzzlePieceState::Tray)
            save.trayData.push_back({piece->GetNode().LocalPosition(), piece->Cell(), piece->Direction(), clusterId,
                                     piece->MovingNode().SiblingIndex()});
        else
            save.data.push_back(
                {puzzle.PositionOnBoard(*piece), piece->Cell(), piece->State(), piece->Direction(), clusterId});
    }
}

void DropUnusableRecords(SavedGameData& save, Grid grid) {
    RecordCheck check(grid, save.puzzleId);
    std::erase_if(save.data, [&](const auto& record) { return check.Rejects(record); });
    std::erase_if(save.trayData, [&](const auto& record) { return check.Rejects(record); });
}

void ApplySavedGameData(Puzzle& puzzle, const SavedGameData& save) {
    Restorer restorer(puzzle);
    for (const auto& record : ByCluster(save.data)) restorer.Restore(record);
    for (const auto& record : ByCluster(save.trayData)) restorer.Restore(record);

    // Counts down, so that removing a cluster does not shift those still to be visited.
    for (auto index = std::ssize(puzzle.Clusters()) - 1; index >= 0; --index)
        if (PuzzlePieceCluster& cluster = *puzzle.Clusters()[index]; cluster.PuzzlePieces().empty())
            puzzle.ClearCluster(cluster);
    // Puts the loose pieces after the placed ones among their siblings, in the order of the
    // board's list.
    for (PuzzlePiece* piece : puzzle.PuzzlePieces())
        if (piece->State() == PuzzlePieceState::Overlay) piece->GetNode().MoveToLast();
}

}  // namespace mosaria
