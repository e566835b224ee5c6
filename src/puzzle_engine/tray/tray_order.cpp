#include "puzzle_engine/tray/tray_order.h"

#include <algorithm>
#include <deque>

#include "platform/core/random.h"
#include "puzzle_engine/board/puzzle.h"
#include "services/settings/shared_preferences.h"

namespace mosaria {
namespace {

constexpr std::size_t kRoundSize = 5;
constexpr std::size_t kBorderPiecesPerRound = 3;

constexpr Vec2i kFirstPlayCells[] = {{0, 0}, {1, 0}};

constexpr int kFirstSortConfigIds[] = {2, 7, 4, 9, 6};
constexpr int kSortConfigCount = 12;

}  // namespace

std::vector<PuzzlePiece*> SortPiece(std::span<PuzzlePiece* const> pieces) {
    std::deque<PuzzlePiece*> border, inner;
    for (PuzzlePiece* piece : pieces) (piece->IsCorner() ? border : inner).push_back(piece);
    std::ranges::stable_partition(
        border, [](PuzzlePiece* piece) { return piece->GetPuzzle().GetGrid().IsCorner(piece->Cell()); });

    std::vector<PuzzlePiece*> order;
    while (order.size() < pieces.size()) {
        const bool isBorderTurn = order.size() % kRoundSize < kBorderPiecesPerRound;
        std::deque<PuzzlePiece*>& source = inner.empty() || (isBorderTurn && !border.empty()) ? border : inner;
        order.push_back(source.front());
        source.pop_front();
    }
    return order;
}

bool BringFirstPlayPiecesForward(std::vector<PuzzlePiece*>& order) {
    std::vector<PuzzlePiece*> shown;
    for (const Vec2i cell : kFirstPlayCells) {
        const auto found = std::ranges::find(order, cell, &PuzzlePiece::Cell);
        if (found == order.end()) return false;
        shown.push_back(*found);
    }
    for (PuzzlePiece* piece : shown) std::erase(order, piece);
    order.insert(order.begin() + (order.empty() ? 0 : 1), shown.begin(), shown.end());
    return true;
}

std::vector<PuzzlePiece*> SavedOrder(std::span<PuzzlePiece* const> pieces, const SavedGameData& save) {
    std::vector<PuzzlePieceTrayData> records = save.trayData;
    std::ranges::stable_sort(records, {}, &PuzzlePieceTrayData::indexInTray);

    std::vector<PuzzlePiece*> order, unlisted(pieces.begin(), pieces.end());
    for (const PuzzlePieceTrayData& record : records) {
        const auto found = std::ranges::find(unlisted, record.boardLocation, &PuzzlePiece::Cell);
        if (found == unlisted.end()) continue;
        order.push_back(*found);
        unlisted.erase(found);
    }
    order.insert(order.end(), unlisted.begin(), unlisted.end());
    return order;
}

int ChooseSortConfigId() {
    const int completed = CompletedPuzzleCount();
    if (completed >= 0 && completed < std::ssize(kFirstSortConfigIds)) return kFirstSortConfigIds[completed];
    return GameRandom().Range(1, kSortConfigCount + 1);
}

}  // namespace mosaria
