#include "platform/render/damage.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <string_view>
#include <unordered_map>

namespace mosaria {
namespace {

/// Each rectangle costs a pass over the frame's draw calls, and the window system a copy of its own.
constexpr std::size_t kMostRectangles = 4;
/// Past this many areas, sorting them out costs more than drawing their bounds.
constexpr std::size_t kMostAreasMerged = 64;
/// When the region would cover this much of the screen, the whole of it is drawn in one go.
constexpr float kShareDrawnWhole = 0.5f;
/// Two rectangles are drawn as one when that draws at most this many pixels more.
constexpr float kPixelsWorthAPass = 64 * 64;
/// Rounding of vertices to the rasteriser's grid may reach a pixel past an item's bounds.
constexpr float kMargin = 1;

/// What drawing the two as one rectangle costs beyond drawing each.
float WasteOfJoining(const Rect& a, const Rect& b) {
    return a.Union(b).Area() - a.Area() - b.Area() + a.Intersection(b).Area();
}

/// Joins rectangles while that is cheap, and then while there are too many, the cheapest pair first.
void JoinRectangles(std::vector<Rect>& rects) {
    const auto joinCheapest = [&](float mostWaste) {
        float least = mostWaste;
        std::pair<std::size_t, std::size_t> pair{0, 0};
        for (std::size_t i = 0; i < rects.size(); ++i)
            for (std::size_t j = i + 1; j < rects.size(); ++j)
                if (const float waste = WasteOfJoining(rects[i], rects[j]); waste <= least) {
                    least = waste;
                    pair = {i, j};
                }
        if (pair.first == pair.second) return false;
        rects[pair.first] = rects[pair.first].Union(rects[pair.second]);
        rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(pair.second));
        return true;
    };
    while (rects.size() > 1 && joinCheapest(kPixelsWorthAPass)) {
    }
    while (rects.size() > kMostRectangles) joinCheapest(std::numeric_limits<float>::max());
}

}  // namespace

LookDigest& LookDigest::AddBytes(std::span<const std::byte> bytes) {
    constexpr std::uint64_t kMultiplier = 0xFF51AFD7ED558CCD;
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    value_ = (value_ ^ std::hash<std::string_view>()(text)) * kMultiplier;
    value_ ^= value_ >> 33;
    return *this;
}

std::vector<Rect> ChangedAreas(std::span<const DrawnItem> before, std::span<const DrawnItem> after) {
    // What changes is mostly a little run in the middle: skip what both frames begin and end with.
    const std::size_t shorter = std::min(before.size(), after.size());
    std::size_t same = 0;
    while (same < shorter && before[same] == after[same]) ++same;
    std::size_t sameAtEnd = 0;
    while (sameAtEnd < shorter - same && before[before.size() - 1 - sameAtEnd] == after[after.size() - 1 - sameAtEnd])
        ++sameAtEnd;
    before = before.subspan(same, before.size() - same - sameAtEnd);
    after = after.subspan(same, after.size() - same - sameAtEnd);

    // Of the rest, an item of `after` is kept when it is the next of its kind in `before` past the last one kept, so
    // that what is kept is drawn in the same order. Each left out contributes its bounds, in either frame.
    struct Positions {
        std::vector<std::size_t> indices;
        std::size_t next = 0;
    };
    std::unordered_map<std::uint64_t, Positions> positionsOf;
    for (std::size_t index = 0; index < before.size(); ++index)
        positionsOf[before[index].look].indices.push_back(index);

    std::vector<bool> isKept(before.size(), false);
    std::vector<Rect> areas;
    std::size_t keptUpTo = 0;
    for (const DrawnItem& item : after) {
        const auto found = positionsOf.find(item.look);
        if (found != positionsOf.end()) {
            Positions& positions = found->second;
            while (positions.next < positions.indices.size() && positions.indices[positions.next] < keptUpTo)
                ++positions.next;
            if (positions.next < positions.indices.size() && before[positions.indices[positions.next]] == item) {
                const std::size_t index = positions.indices[positions.next++];
                isKept[index] = true;
                keptUpTo = index + 1;
                continue;
            }
        }
        areas.push_back(item.bounds);
    }
    for (std::size_t index = 0; index < before.size(); ++index)
        if (!isKept[index]) areas.push_back(before[index].bounds);
    return areas;
}

std::vector<Rect> RegionToRedraw(std::span<const Rect> areas, const Rect& screen) {
    std::vector<Rect> rects;
    Rect all;
    for (const Rect& area : areas) {
        const Rect rect = WholePixelsAround(area.Inset(Vec2(-kMargin))).Intersection(screen);
        if (rect.IsEmpty()) continue;
        all = rects.empty() ? rect : all.Union(rect);
        rects.push_back(rect);
    }
    if (rects.empty()) return {};
    if (rects.size() > kMostAreasMerged) return {all.Area() > kShareDrawnWhole * screen.Area() ? screen : all};

    JoinRectangles(rects);
    float drawn = 0;
    for (const Rect& rect : rects) drawn += rect.Area();
    if (drawn > kShareDrawnWhole * screen.Area()) return {screen};
    return rects;
}

}  // namespace mosaria
