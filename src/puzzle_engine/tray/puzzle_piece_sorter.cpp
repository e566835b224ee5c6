/*
 * Draws a random order for tray pieces, in groups of up to five. CalculateAllocations first
 * settles only the numbers, dealing the counts of corner, edge and inner pieces out over the
 * groups. SortPieces then has a Stock fill those groups with actual pieces in the same sequence,
 * because the class of an inner piece depends on which neighbours were taken before it. The
 * allocations must come from the counts of that same Stock, or a pool would run dry. A group
 * without a configuration gets default values, which ask for no border pieces and weigh the
 * classes evenly.
 */
#include "puzzle_engine/tray/puzzle_piece_sorter.h"

#include <algorithm>
#include <array>
#include <numeric>

#include <fmt/core.h>

#include "platform/core/random.h"
#include "platform/io/json.h"
#include "platform/io/resources.h"
#include "puzzle_engine/board/puzzle.h"
#include "puzzle_engine/puzzle_hooks.h"
#include "puzzle_engine/tray/tray_order.h"

namespace mosaria {
namespace {

using Pieces = std::vector<PuzzlePiece*>;

constexpr int kGroupSize = 5;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

/// Edge pieces and inner pieces each fall into four classes, in the order of the fields of their weights.
constexpr int kClasses = 4;
using Weights = std::array<int, kClasses>;
constexpr Weights kEvenWeights{25, 25, 25, 25};

/// Falls with every corner that has been given out, and the faster the larger the puzzle is.
float CornerChance(int total, int cornersGiven) {
    // With 100 pieces, each corner given lowers the chance by 25 / 40 = 0.625: it is 1 before the
    // first, 0.375 after one, and held at 0.1 from two on.
    constexpr float kLeastChance = 0.1f, kFallPerPiece = 0.25f, kFallScale = 40;
    return std::max(kLeastChance, 1 - std::max(1.0f, total * kFallPerPiece) / kFallScale * cornersGiven);
}

/// None when no weight is above 0.
std::optional<int> DrawByWeight(std::span<const int> weights) {
    const int total = std::accumulate(weights.begin(), weights.end(), 0,
                                      [](int sum, int weight) { return sum + std::max(weight, 0); });
    // Weights {0, 3, 1} give a draw from 0 to 3. A draw of 2 falls below 0 at index 1, a draw of 3
    // at index 2. Subtracting 0 changes nothing, so index 0 cannot be drawn.
    int draw = GameRandom().Range(0, total);
    for (int index = 0; index < std::ssize(weights); ++index) {
        draw -= std::max(weights[index], 0);
        if (draw < 0) return index;
    }
    return std::nullopt;
}

GroupProbabilityConfig ConfigOf(const SortSidePuzzleInfo& sideInfo, std::size_t group) {
    return group < sideInfo.groupConfigs.size() ? sideInfo.groupConfigs[group] : GroupProbabilityConfig{};
}

// The count covers corners and edges together. It is 0 when the group has no probabilities or none
// with a weight above 0.
int DrawBorderCount(const GroupProbabilityConfig& config) {
    std::vector<int> weights;
    weights.reserve(config.probabilities.size());
    for (const PieceCountProbability& probability : config.probabilities) weights.push_back(probability.weight);
    const std::optional<int> drawn = DrawByWeight(weights);
    return drawn ? std::max(config.probabilities[*drawn].count, 0) : 0;
}

Weights SideWeights(const GroupProbabilityConfig& config) {
    const auto& given = config.directionWeight;
    if (!given) return kEvenWeights;
    return {given->leftWeight, given->leftTopBottomWeight, given->rightWeight, given->rightTopBottomWeight};
}

Weights InsideWeights(const GroupProbabilityConfig& config) {
    const auto& given = config.insideWeight;
    if (!given) return kEvenWeights;
    return {given->adjLeftWeight, given->notAdjLeftWeight, given->adjRightWeight, given->notAdjRightWeight};
}

/// The pieces that are not in the order yet.
class Stock {
public:
    Stock(std::span<PuzzlePiece* const> pieces, Grid grid) : grid_(grid), isPicked_(grid.Count()) {
        for (PuzzlePiece* piece : pieces)
            (grid.IsCorner(piece->Cell())   ? corners_
             : grid.IsBorder(piece->Cell()) ? edges_
                                            : inside_)
                .push_back(piece);
    }

    GroupAllocation Counts() const {
        return {static_cast<int>(corners_.size()), static_cast<int>(edges_.size()), static_cast<int>(inside_.size())};
    }

    // The allocation must not exceed what is left, as Take needs a piece to draw. Inner pieces
    // come last, so the corners and edges of this same group already count as picked neighbours
    // for them.
    Pieces TakeGroup(GroupAllocation allocation, const GroupProbabilityConfig& config) {
        Pieces group;
        while (allocation.cornerCount-- > 0) group.push_back(Take(corners_, kEvenWeights, &Stock::SideOf));
        while (allocation.edgeCount-- > 0) group.push_back(Take(edges_, SideWeights(config), &Stock::SideOf));
        while (allocation.insideCount-- > 0) group.push_back(Take(inside_, InsideWeights(config), &Stock::ReachOf));
        GameRandom().Shuffle(group);
        return group;
    }

private:
    int HalfOf(Vec2i cell) const { return cell.x < grid_.columns / 2 ? 0 : 2; }
    // The sum is an index into the weights. In 10 columns, a top row piece at x = 7 is in the
    // right half (2) and off the side columns (1), which makes 3, the class of
    // rightTopBottomWeight.
    int SideOf(Vec2i cell) const { return HalfOf(cell) + (cell.x == 0 || cell.x == grid_.columns - 1 ? 0 : 1); }
    int ReachOf(Vec2i cell) const {
        // There is no range check, so this is for inner cells only: they have a neighbour inside
        // the grid on each side.
        const auto isPicked = [&](Vec2i step) { return isPicked_[grid_.IndexOf(cell + step)]; };
        return HalfOf(cell) + (std::ranges::any_of(kEdgeDirections, isPicked) ? 0 : 1);
    }

    /// Draws one of the classes that have pieces left, and then one of its pieces.
    PuzzlePiece* Take(Pieces& pool, Weights weights, int (Stock::*classOf)(Vec2i) const) {
        // The classes are sorted out anew for each draw, because every piece taken can make its
        // neighbours change from not adjacent to adjacent.
        std::array<Pieces, kClasses> classes;
        for (PuzzlePiece* piece : pool) classes[(this->*classOf)(piece->Cell())].push_back(piece);
        Weights fallback{};
        for (int i = 0; i < kClasses; ++i) {
            fallback[i] = classes[i].empty() ? 0 : 1;
            weights[i] *= fallback[i];
        }
        std::optional<int> drawn = DrawByWeight(weights);
        // The pieces left may all be in classes of weight 0, as when only the right half has a
        // weight and only left pieces remain. Then the classes that still have pieces are drawn
        // with equal chances.
        if (!drawn) drawn = DrawByWeight(fallback);

        const Pieces& choice = classes[*drawn];
        PuzzlePiece* piece = choice[GameRandom().Range(0, static_cast<int>(choice.size()))];
        std::erase(pool, piece);
        isPicked_[grid_.IndexOf(piece->Cell())] = true;
        return piece;
    }

    Grid grid_;
    Pieces corners_, edges_, inside_;
    std::vector<bool> isPicked_;
};

}  // namespace

std::optional<SortSidePuzzleInfo> PuzzlePieceSorter::LoadConfig(int pieceCount, int configId) {
    const auto text = ReadResource(fmt::format("PuzzleSortConfigs/{}_{}", pieceCount, configId));
    return text ? ParseConfig(*text) : std::nullopt;
}

std::optional<SortSidePuzzleInfo> PuzzlePieceSorter::ParseConfig(std::string_view text) {
    // Line ends of any kind, and blanks around the text, are white space to the parser.
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    const auto config = FromJson<SortSidePuzzleInfo>(text, JsonForm::Exact);
    return config ? std::optional(*config) : std::nullopt;
}

std::vector<GroupAllocation> PuzzlePieceSorter::CalculateAllocations(GroupAllocation stock,
                                                                     const SortSidePuzzleInfo& sideInfo) {
    const GroupAllocation all = stock;
    std::vector<GroupAllocation> groups;
    while (stock.Total() > 0) {
        GroupAllocation group;
        const auto deal = [&](int GroupAllocation::*kind, int wanted) {
            // The limit is what is left of the kind and the room in the group, so neither the
            // stock nor the room goes below 0, and a negative wish deals nothing.
            const int count = std::clamp(wanted, 0, std::min(stock.*kind, kGroupSize - group.Total()));
            group.*kind += count;
            stock.*kind -= count;
        };
        if (groups.empty() || GameRandom().Unit() < CornerChance(all.Total(), all.cornerCount - stock.cornerCount))
            deal(&GroupAllocation::cornerCount, 1);
        // The drawn count includes the corner, if one was dealt: a draw of 3 leaves 2 edges, and a
        // draw of 0 gives -1, which deals none.
        deal(&GroupAllocation::edgeCount, DrawBorderCount(ConfigOf(sideInfo, groups.size())) - group.cornerCount);
        // The rest is filled with inner pieces, then edges, then corners. Each group therefore has
        // five pieces unless the stock runs out, which also ends the loop: 12 pieces make groups
        // of 5, 5 and 2.
        for (const auto kind :
             {&GroupAllocation::insideCount, &GroupAllocation::edgeCount, &GroupAllocation::cornerCount})
            deal(kind, kGroupSize);
        groups.push_back(group);
    }
    return groups;
}

// No piece may be listed twice: Take erases every copy of it at once, while the allocations would
// have counted each.
Pieces PuzzlePieceSorter::SortPieces(std::span<PuzzlePiece* const> pieces, Grid grid,
                                     const SortSidePuzzleInfo& sideInfo) {
    Stock stock(pieces, grid);
    const std::vector<GroupAllocation> allocations = CalculateAllocations(stock.Counts(), sideInfo);
    Pieces order;
    for (std::size_t group = 0; group < allocations.size(); ++group)
        std::ranges::copy(stock.TakeGroup(allocations[group], ConfigOf(sideInfo, group)), std::back_inserter(order));
    return order;
}

Pieces SortPiece(std::span<PuzzlePiece* const> pieces, const SortSidePuzzleInfo& sideInfo) {
    if (pieces.empty()) return {};
    // The grid is that of the first piece, so all the pieces must belong to one puzzle.
    Pieces order = PuzzlePieceSorter::SortPieces(pieces, pieces.front()->GetPuzzle().GetGrid(), sideInfo);
    if (PuzzleHooks::Current().needsFirstPlay()) BringFirstPlayPiecesForward(order);
    return order;
}

}  // namespace mosaria
