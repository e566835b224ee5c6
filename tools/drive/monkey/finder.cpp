/*
 * Picks random targets from a list of visible nodes or from the pieces of a board. The node
 * choices filter their own copy of the list and leave the draw to AnyWithinReach; the piece
 * choices share AnyPiece. Only Control remembers earlier choices, so that rarely used controls get
 * their turn.
 */
#include "drive/monkey/finder.h"

#include "hands/board_view.h"
#include "menu_pages/home/picture_cells.h"
#include "platform/ui/button.h"
#include "puzzle_engine/board/puzzle.h"

namespace mosaria {
namespace {

/// How many controls are drawn for a choice, of which the least worn wins.
constexpr int kRivals = 2;

// Pieces are left out because they have their own choice in Piece and FittingPiece.
bool TakesPresses(const Node& node) {
    return node.Get<PressListener>() && !node.FindAbove<PuzzlePiece>();
}

/// The same for all cells of a list.
std::string KindOf(const Node& node) {
    std::string kind = node.Path();
    // Without digits, "Cell 3" and "Cell 12" share one count. The unsigned parameter matters,
    // since isdigit is undefined for negative values.
    std::erase_if(kind, [](unsigned char c) { return std::isdigit(c); });
    return kind;
}

}  // namespace

std::optional<VisibleNode> Finder::AnyWithinReach(Sight sight) {
    random_.Shuffle(sight);
    const auto found = std::ranges::find_if(sight, &VisibleNode::IsReachable);
    return found == sight.end() ? std::nullopt : std::optional(*found);
}

std::optional<VisibleNode> Finder::Control(Sight sight) {
    std::erase_if(sight, [](const VisibleNode& seen) { return !TakesPresses(*seen.node); });
    // Passes a copy, so the list stays whole for the next draw. That draw then finds something
    // too, which is why it is used unchecked below.
    std::optional<VisibleNode> chosen = AnyWithinReach(sight);
    if (!chosen) return chosen;
    const auto wear = [this](const VisibleNode& control) -> int& { return timesChosen_[KindOf(*control.node)]; };
    for (int rival = 1; rival < kRivals; ++rival)
        if (const auto other = AnyWithinReach(sight); wear(*other) < wear(*chosen)) chosen = other;
    // Only the winner wears. On a tie the first draw is kept.
    ++wear(*chosen);
    return chosen;
}

std::optional<VisibleNode> Finder::Named(Sight sight, std::span<const std::string_view> names) {
    std::erase_if(sight, [names](const VisibleNode& seen) {
        return std::ranges::find(names, seen.node->Name()) == names.end() || !TakesPresses(*seen.node);
    });
    return AnyWithinReach(std::move(sight));
}

std::optional<VisibleNode> Finder::Picture(Sight sight) {
    std::erase_if(sight, [](const VisibleNode& seen) { return !seen.node->Get<BasePictureItemViewComponent>(); });
    return AnyWithinReach(std::move(sight));
}

PuzzlePiece* Finder::Piece(const Puzzle& board) {
    return AnyPiece(board, /*mustFit=*/false);
}

PuzzlePiece* Finder::FittingPiece(const Puzzle& board) {
    return AnyPiece(board, /*mustFit=*/true);
}

PuzzlePiece* Finder::AnyPiece(const Puzzle& board, bool mustFit) {
    const std::vector<PuzzlePiece*>& pieces = board.PuzzlePieces();
    // Starts at a random piece and wraps round: with 5 pieces and a start at 3 the order is 3, 4,
    // 0, 1, 2. Each is tried once before giving up.
    const std::size_t first = random_.Range(0, std::ssize(pieces));
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        PuzzlePiece* piece = pieces[(first + i) % pieces.size()];
        if (piece->State() != PuzzlePieceState::Board && ShownAt(*piece) && (!mustFit || Fits(*piece))) return piece;
    }
    return nullptr;
}

}  // namespace mosaria
