/*
 * Checks that the pieces of a puzzle are where their state says, and throws BrokenRule at the
 * first that is not. AuditPieces compares states, parents, cells and cluster lists, which must
 * agree even in mid-gesture. AuditPiecesAtRest compares positions and sizes, which hold only once
 * movement has ended, so callers must lift the fingers and let the pieces settle first. Distances
 * on the board are measured in cells, which makes one tolerance fit puzzles of every piece size.
 */
#include "drive/monkey/piece_audit.h"

#include <fmt/format.h>

#include "drive/monkey/broken_rule.h"
#include "puzzle_engine/board/puzzle.h"
#include "puzzle_engine/tray/puzzle_pieces_panel.h"

namespace mosaria {
namespace {

/// In cells.
constexpr float kTolerance = 0.02f;

// The text completes a sentence that starts with the piece, as in "Piece 3:4 exists twice".
void Require(bool holds, const PuzzlePiece& piece, std::string_view otherwise) {
    if (holds) return;
    throw BrokenRule(
        fmt::format("Piece {}:{} {}; it is {}", piece.IndexX(), piece.IndexY(), otherwise, piece.GetNode().Path()));
}

void AuditPlace(const Puzzle& puzzle, const PuzzlePiece& piece) {
    const PuzzlePiecesPanel& tray = *puzzle.puzzlePiecesPanel;
    // A clustered piece hangs in a wrapper that moves in its place, so the parent is taken from
    // the moving node and not from the piece's own.
    const Node* holder = piece.MovingNode().Parent();
    Require(piece.GetNode().IsInside(piece.MovingNode()), piece, "is outside its cluster's wrapper");
    switch (piece.State()) {
        case PuzzlePieceState::Tray:
            return Require(holder == tray.piecesParent || holder == tray.notConerPiecesParent, piece,
                           "should be in the tray");
        case PuzzlePieceState::Overlay:
            return Require(holder == &puzzle.GetNode() || holder == tray.movingPiecesParent, piece,
                           "should be loose or in the hand");
        case PuzzlePieceState::Board:
            // A placed piece must have left its cluster.
            return Require(holder == &puzzle.GetNode() && !piece.Cluster(), piece, "should be placed");
    }
}

void AuditClusters(const Puzzle& puzzle) {
    std::ptrdiff_t members = 0;
    for (const auto& cluster : puzzle.Clusters()) {
        members += std::ssize(cluster->PuzzlePieces());
        for (const PuzzlePiece* piece : cluster->PuzzlePieces()) {
            Require(piece->Cluster() == cluster.get(), *piece, "is listed by another cluster");
            Require(piece->State() == cluster->State(), *piece, "is not where its cluster is");
        }
    }
    // The loop has shown that listed pieces point back to their cluster. Comparing totals finds
    // the rest: with lists of 3 and 2, exactly 5 pieces may name a cluster. A piece missing from
    // its list makes the count larger, and one listed twice makes it smaller.
    if (members != std::ranges::count_if(puzzle.PuzzlePieces(), &PuzzlePiece::Cluster))
        throw BrokenRule("The clusters do not list each of their pieces once");
}

/// In cells.
Vec2 OffsetFromCell(const Puzzle& puzzle, const PuzzlePiece& piece) {
    // With pieces 100 units wide, lying 5 units off gives 0.05, which is over the tolerance.
    return (puzzle.PositionOnBoard(piece) - puzzle.CellPosition(piece.Cell())) / puzzle.PuzzlePieceRectSize();
}

void AuditLoosePiece(const Puzzle& puzzle, PuzzlePiece& piece) {
    Require(piece.GetNode().Parent() == &puzzle.GetNode(), piece, "hangs in the air");
    const std::vector<PuzzlePiece*> joined = piece.GetClusterPieces();
    // Joined pieces keep the layout of the picture, so they must all be off their own cells by the
    // same amount; the first member serves as the measure.
    Require(glm::distance(OffsetFromCell(puzzle, piece), OffsetFromCell(puzzle, *joined.front())) < kTolerance, piece,
            "has come apart from its cluster");
    const auto isInReach = [&](const PuzzlePiece* member) {
        return puzzle.PlayArea().Contains(puzzle.PositionOnBoard(*member));
    };
    // One member within the play area is enough, as the others come along when it is dragged.
    Require(std::ranges::any_of(joined, isInReach), piece, "lies out of reach");
}

}  // namespace

void AuditPieces(const Puzzle& puzzle) {
    std::vector<bool> isSeen(puzzle.GetPiecesCount());
    // Must come first, since the flags below are indexed by cell.
    if (puzzle.PuzzlePieces().size() != isSeen.size()) throw BrokenRule("There are not as many pieces as cells");
    for (const PuzzlePiece* piece : puzzle.PuzzlePieces()) {
        Require(puzzle.PieceAt(piece->Cell()) == piece, *piece, "is not the piece of its cell");
        // An element of vector<bool> is a proxy, so despite the plain auto, setting it below
        // writes into isSeen. Declaring it bool would make a copy, and duplicates would go
        // unnoticed.
        auto seen = isSeen[puzzle.GetGrid().IndexOf(piece->Cell())];
        Require(!seen, *piece, "exists twice");
        seen = true;
        AuditPlace(puzzle, *piece);
    }
    AuditClusters(puzzle);
}

void AuditPiecesAtRest(const Puzzle& puzzle) {
    for (PuzzlePiece* piece : puzzle.PuzzlePieces()) {
        if (piece->State() == PuzzlePieceState::Overlay) AuditLoosePiece(puzzle, *piece);
        if (piece->State() == PuzzlePieceState::Board)
            Require(glm::length(OffsetFromCell(puzzle, *piece)) < kTolerance, *piece, "is placed beside its cell");
        // Pieces in the tray are exempt from full size.
        if (piece->State() != PuzzlePieceState::Tray)
            Require(std::abs(piece->GetNode().Scale().x - 1) < kTolerance, *piece, "has the wrong size");
    }
    const PuzzlePiecesPanel& tray = *puzzle.puzzlePiecesPanel;
    if (!tray.IsShown()) return;
    for (const Node* entry : tray.piecesParent->Children()) {
        const auto* piece = entry->FindBelow<PuzzlePiece>();
        if (!piece) throw BrokenRule("The tray has an entry without a piece: " + entry->Path());
        const Vec2 offset = entry->AnchoredPosition() - tray.SlotOf(*entry);
        // This distance is in the tray's own layout units, not in cells.
        Require(glm::length(offset) < 1, *piece,
                fmt::format("is {:.0f}, {:.0f} off slot {}", offset.x, offset.y, entry->SiblingIndex()));
    }
}

}  // namespace mosaria
