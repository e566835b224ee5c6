#pragma once

#include <span>
#include <unordered_map>

#include "drive/visible_nodes.h"
#include "platform/core/random.h"

namespace mosaria {

class Puzzle;
class PuzzlePiece;

/// Chooses what the monkey touches next. Each choice is random, and none when nothing of the kind is within reach.
class Finder {
public:
    using Sight = std::vector<VisibleNode>;

    explicit Finder(Random& random) : random_(random) {}

    /// Anything that takes a press; the less often it has been chosen, the likelier.
    std::optional<VisibleNode> Control(Sight sight);
    std::optional<VisibleNode> Named(Sight sight, std::span<const std::string_view> names);
    std::optional<VisibleNode> Picture(Sight sight);

    /// An unplaced piece on screen, or null.
    PuzzlePiece* Piece(const Puzzle& board);
    /// One that would stay in its cell.
    PuzzlePiece* FittingPiece(const Puzzle& board);

private:
    std::optional<VisibleNode> AnyWithinReach(Sight sight);
    PuzzlePiece* AnyPiece(const Puzzle& board, bool mustFit);

    Random& random_;
    std::unordered_map<std::string, int> timesChosen_;
};

}  // namespace mosaria
