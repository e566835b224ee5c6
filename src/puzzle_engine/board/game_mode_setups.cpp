/*
 * Turns a freshly laid-out puzzle into the random starting position of the current game type. Two
 * modes share PlaceAllBut, which settles all but a given number of pieces on the board; the third
 * cuts the grid into blocks and makes each one a cluster with a single tray entry.
 * BuildBlockFitBlocks works on cells alone: it grows blocks from shuffled starting cells, then
 * hands leftover single cells to blocks beside them.
 */
#include "puzzle_engine/board/game_mode_setups.h"

#include <algorithm>
#include <deque>
#include <numeric>

#include "model/game_type.h"
#include "platform/core/random.h"
#include "puzzle_engine/board/puzzle.h"
#include "puzzle_engine/tray/puzzle_pieces_panel.h"

namespace mosaria {
namespace {

using Block = std::vector<Vec2i>;

constexpr int kSmallestBlock = 2;
constexpr int kLargestBlock = 8;
constexpr Vec2i kBlockFitNeighborOffsets[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};

std::vector<int> ShuffledIndices(int count, Random& random) {
    std::vector<int> indices(count);
    std::iota(indices.begin(), indices.end(), 0);
    random.Shuffle(indices);
    return indices;
}

/// Places all but `missing` pieces, chosen at random.
void PlaceAllBut(Puzzle& puzzle, int missing) {
    const std::vector<int> order = ShuffledIndices(puzzle.GetPiecesCount(), GameRandom());
    // The first `missing` entries of the shuffled order are the pieces left out. A negative number
    // leaves none out, and one above the piece count places nothing.
    for (int at = std::max(missing, 0); at < std::ssize(order); ++at)
        puzzle.PlaceSilently(*puzzle.PuzzlePieces()[order[at]]);
}

void HandleFinalTouchMode(Puzzle& puzzle) {
    PlaceAllBut(puzzle, puzzle.missingPieces);
}

void HandlePieceHunterMode(Puzzle& puzzle) {
    // At least one piece has to be placed, or there would be no spot to hide the others on and the
    // modulo below would divide by zero.
    PlaceAllBut(puzzle, std::min(puzzle.missingPieces, puzzle.GetPiecesCount() - 1));
    std::vector<Vec2i> spots;
    for (const PuzzlePiece* piece : puzzle.PuzzlePieces())
        if (piece->State() == PuzzlePieceState::Board) spots.push_back(piece->Cell());
    GameRandom().Shuffle(spots);

    std::size_t hidden = 0;
    for (PuzzlePiece* piece : puzzle.PuzzlePieces()) {
        if (piece->State() == PuzzlePieceState::Board) continue;
        piece->SetState(PuzzlePieceState::Overlay);
        // Spots are used in turn and then again from the first: with 3 spots, 5 pieces go to spots
        // 0, 1, 2, 0 and 1. Moving the node last puts it after the placed pieces among its
        // siblings.
        piece->GetNode().SetLocalPosition(puzzle.CellPosition(spots[hidden++ % spots.size()])).MoveToLast();
    }
}

void HandleBlockFitMode(Puzzle& puzzle) {
    for (const Block& block : BuildBlockFitBlocks(puzzle.GetGrid(), GameRandom())) {
        PuzzlePieceCluster& cluster = puzzle.CreateCluster();
        for (const Vec2i cell : block) {
            PuzzlePiece& piece = *puzzle.PieceAt(cell);
            piece.GetNode().SetLocalPosition(puzzle.CellPosition(cell));
            piece.JoinCluster(cluster, PuzzlePieceEventOrigin::SaveFile);
        }
        // The front piece stands for the whole cluster, so a block gets one entry and not one for
        // each cell.
        puzzle.puzzlePiecesPanel->AppendEntry(*cluster.PuzzlePieces().front());
    }
}

/// Spreads from `start`, nearest cells first, over those that are not taken.
Block GrowBlock(Grid grid, Vec2i start, int size, std::vector<bool>& isTaken) {
    Block block;
    for (std::deque queue{start}; !queue.empty() && std::ssize(block) < size; queue.pop_front()) {
        const Vec2i cell = queue.front();
        // Cells are queued unchecked, so one may be off the grid or queued twice; both are dropped
        // here. The block stays smaller than `size` if the queue runs dry.
        if (!grid.Contains(cell) || isTaken[grid.IndexOf(cell)]) continue;
        isTaken[grid.IndexOf(cell)] = true;
        block.push_back(cell);
        for (const Vec2i step : kBlockFitNeighborOffsets) queue.push_back(cell + step);
    }
    return block;
}

void MergeIntoAdjacentBlock(Vec2i single, std::vector<Block>& blocks) {
    // The first match wins, looking at the cell with the larger x first. Joining ignores
    // kLargestBlock, so a full block of 8 can grow to 9.
    for (const Vec2i step : kBlockFitNeighborOffsets)
        for (Block& block : blocks)
            if (std::ranges::count(block, single + step) > 0) return block.push_back(single);
}

}  // namespace

void SetUpGameMode(Puzzle& puzzle) {
    switch (GameState::CurrentGameType()) {
        case GameType::FinalTouch:
            return HandleFinalTouchMode(puzzle);
        case GameType::PieceHunter:
            return HandlePieceHunterMode(puzzle);
        case GameType::BlockFit:
            return HandleBlockFitMode(puzzle);
        case GameType::NormalGame:
            return;
    }
}

std::vector<Block> BuildBlockFitBlocks(Grid grid, Random& random) {
    std::vector<Block> blocks;
    std::vector<Vec2i> singles;
    std::vector<bool> isTaken(grid.Count());
    int remaining = grid.Count();
    for (const int index : ShuffledIndices(grid.Count(), random)) {
        if (isTaken[index]) continue;
        const int size = random.Range(kSmallestBlock, std::min(kLargestBlock, remaining) + 1);
        Block block = GrowBlock(grid, grid.CellAt(index), size, isTaken);
        // Counts the cells really taken, which can be fewer than were asked for.
        remaining -= static_cast<int>(block.size());
        // A block of one cell arises when its neighbours in the grid are all taken, so it is kept
        // aside to join one of them.
        if (block.size() >= kSmallestBlock)
            blocks.push_back(std::move(block));
        else
            singles.push_back(block.front());
    }
    for (const Vec2i single : singles) MergeIntoAdjacentBlock(single, blocks);
    return blocks;
}

}  // namespace mosaria
