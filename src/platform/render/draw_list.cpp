/*
 * Collects a frame's items and reduces them to few draw calls. Additions append to items_ and to
 * shared vertex and index arrays. Optimise then walks the items from front to back, drops or cuts
 * what opaque patches hide, and records the result in visible_ and drawn_. Prepare picks the
 * region and merges the visible items into batches with one common index array, which Submit
 * uploads and draws. The calls must come in that order, and Reset starts the next frame.
 */
#include "platform/render/draw_list.h"

#include <algorithm>
#include <ranges>

namespace mosaria {
namespace {

/// Below this many pixels, filling them is cheaper than the triangles that would avoid them.
constexpr float kAreaWorthCutting = 48 * 48;
// Each item is tested against the covers, so their number is bounded. Opaque patches past the
// limit are still drawn but hide nothing.
constexpr std::size_t kMaxCovers = 64;
constexpr int kBatchesSearched = 24;

// The comparisons are strict, so rectangles that merely share an edge do not overlap: 0 to 10 and
// 10 to 20 have no pixel in common.
bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.Right() && b.x < a.Right() && a.y < b.Top() && b.y < a.Top();
}

bool Encloses(const Rect& outer, const Rect& inner) {
    return outer.x <= inner.x && outer.y <= inner.y && outer.Right() >= inner.Right() && outer.Top() >= inner.Top();
}

/// The vertex at `point` of a patch, across which everything changes linearly.
GpuVertex VertexAt(const DrawList::Corners& corners, Vec2 point) {
    // Corner 3 lies along x from corner 0 and corner 1 along y. In a patch from (0, 0) to (100,
    // 50), the point (25, 25) has the share (0.25, 0.5), so a uv running from (0, 0) to (1, 1)
    // becomes (0.25, 0.5) there.
    const Vec2 share = (point - corners[0].position) / (corners[2].position - corners[0].position);
    const auto blend = [&](auto GpuVertex::*field) {
        const auto& origin = corners[0].*field;
        return origin + (corners[3].*field - origin) * share.x + (corners[1].*field - origin) * share.y;
    };
    return {.position = point,
            .uv = blend(&GpuVertex::uv),
            .color = blend(&GpuVertex::color),
            .shapePoint = blend(&GpuVertex::shapePoint),
            .shape = corners[0].shape};
}

}  // namespace

// The lower and upper parts take the full width, the side parts only the hole's height, so none
// overlap. With a whole of (0, 0) to (10, 10) and a hole of (2, 3) to (6, 7), the areas are 30,
// 30, 8 and 16: the 84 pixels outside the hole.
std::array<Rect, 4> PartsAround(const Rect& whole, const Rect& hole) {
    return {Rect::FromCorners(whole.Min(), {whole.Right(), hole.Bottom()}),
            Rect::FromCorners({whole.Left(), hole.Top()}, whole.Max()),
            Rect::FromCorners({whole.Left(), hole.Bottom()}, {hole.Left(), hole.Top()}),
            Rect::FromCorners({hole.Right(), hole.Bottom()}, {whole.Right(), hole.Top()})};
}

void DrawList::Reset(const Rect& screen) {
    screen_ = screen;
    backdrop_ = Premultiplied(Color::Black());
    items_.clear();
    vertices_.clear();
    itemIndices_.clear();
    covers_.clear();
    visible_.clear();
    batches_.clear();
    indices_.clear();
    drawn_.clear();
}

void DrawList::AddPatch(const DrawState& state, const Corners& corners) {
    const Rect bounds = Rect::FromCorners(corners[0].position, corners[2].position);
    // The index count stays 0, which is what marks a patch. The first vertex is the array's size
    // before the corners are appended.
    items_.push_back(
        {state, bounds, static_cast<std::uint32_t>(vertices_.size()), static_cast<std::uint32_t>(corners.size())});
    vertices_.insert(vertices_.end(), corners.begin(), corners.end());
}

void DrawList::AddTriangles(const DrawState& state, const Rect& bounds, std::span<const GpuVertex> vertices,
                            std::span<const std::uint32_t> indices) {
    // An item without indices would pass for a patch and be drawn as a quad.
    if (indices.empty()) return;
    items_.push_back({state, bounds, static_cast<std::uint32_t>(vertices_.size()),
                      static_cast<std::uint32_t>(vertices.size()), static_cast<std::uint32_t>(itemIndices_.size()),
                      static_cast<std::uint32_t>(indices.size())});
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
    itemIndices_.insert(itemIndices_.end(), indices.begin(), indices.end());
}

void DrawList::Optimise() {
    // ListDrawn reads the backdrop and the visible items that this step finds. Both steps append
    // to lists that only Reset empties.
    RemoveHidden();
    ListDrawn();
}

void DrawList::Prepare(std::span<const Rect> region) {
    // A region that contains the full screen is stored as an empty one, so Submit draws everything
    // in a single pass.
    const bool isWhole = region.empty() || std::ranges::find(region, screen_) != region.end();
    region_.assign(isWhole ? region.end() : region.begin(), region.end());
    GatherBatches();
}

int DrawList::Submit(Gpu& gpu) const {
    gpu.Upload(vertices_, indices_);
    if (region_.empty()) {
        gpu.Clear(backdrop_);
        std::size_t firstIndex = 0;
        for (const Batch& batch : batches_) {
            gpu.Draw(batch.state, firstIndex, batch.indices.size());
            firstIndex += batch.indices.size();
        }
        return static_cast<int>(batches_.size());
    }

    // Cutting draws to a part leaves every pixel within it as it would be, for the rasteriser works pixel by pixel.
    int drawCalls = 0;
    for (const Rect& part : region_) {
        // Each part is cleared before it is drawn, so blended items do not add up twice where
        // parts overlap.
        gpu.Clear(backdrop_, part);
        std::size_t firstIndex = 0;
        for (const Batch& batch : batches_) {
            DrawState state = batch.state;
            state.scissor = state.scissor ? state.scissor->Intersection(part) : part;
            if (Overlap(batch.bounds, part) && !state.scissor->IsEmpty()) {
                gpu.Draw(state, firstIndex, batch.indices.size());
                ++drawCalls;
            }
            // Skipped batches must be counted too, since their indices are still in the buffer:
            // batches of 6, 12 and 6 indices start at 0, 6 and 18.
            firstIndex += batch.indices.size();
        }
    }
    return drawCalls;
}

void DrawList::RemoveHidden() {
    for (const Item& item : items_ | std::views::reverse) {
        if (IsBackdrop(item)) {
            backdrop_ = vertices_[item.firstVertex].color;
            return;
        }
        // Comes before the item joins the covers, or it would hide itself. At this point covers_
        // holds only patches in front of it.
        KeepVisibleParts(item, item.bounds, 0);
        const bool hides = item.IsPatch() && !item.state.blends;
        if (hides && item.bounds == screen_) return;
        if (hides && item.bounds.Area() >= kAreaWorthCutting && covers_.size() < kMaxCovers)
            covers_.push_back(item.bounds);
    }
}

void DrawList::ListDrawn() {
    drawn_.push_back({LookDigest().Add(backdrop_).Value(), screen_});
    for (const Item& item : visible_ | std::views::reverse) drawn_.push_back({LookOf(item), item.bounds});
}

/// All that decides the item's pixels. Its vertices are those it was added with: a cut patch's follow from its bounds.
std::uint64_t DrawList::LookOf(const Item& item) const {
    static_assert(sizeof(GpuVertex) == 20 * sizeof(float), "vertices are compared byte by byte");
    const DrawState& state = item.state;
    // Stands for the absence of a scissor, so that the digest takes in the same fields for every
    // item.
    constexpr Rect kNoScissor{-1, -1, -1, -1};
    LookDigest digest;
    digest.Add(state.material ? state.material->Look() : 0)
        .Add(state.texture ? state.texture->Stamp() : 0)
        .Add(state.edge)
        .Add(state.blends)
        .Add(state.level.value_or(-1))
        .Add(state.scissor.value_or(kNoScissor))
        .Add(item.bounds)
        .AddAll(std::span(vertices_).subspan(item.firstVertex, item.vertexCount));
    // These indices count from the item's own first vertex, so the look stays the same when items
    // before it come or go. Patches all share kQuadIndices and need none.
    if (!item.IsPatch()) digest.AddAll(std::span(itemIndices_).subspan(item.firstIndex, item.indexCount));
    return digest.Value();
}

/// One opaque colour over the whole screen, which clearing draws fastest.
bool DrawList::IsBackdrop(const Item& item) const {
    return item.IsPatch() && !item.state.blends && !item.state.texture && item.bounds == screen_ &&
           vertices_[item.firstVertex].color == vertices_[item.firstVertex + 2].color;
}

// Lists what the covers from `firstCover` on leave of `part`, recursing into the pieces around a
// cover. Only patches are cut, and only where at least 48 * 48 = 2304 pixels are saved: a hidden
// 40 by 50 corner is drawn anyway, one of 60 by 50 is cut out.
void DrawList::KeepVisibleParts(const Item& item, const Rect& part, std::size_t firstCover) {
    for (std::size_t index = firstCover; index < covers_.size(); ++index) {
        const Rect& cover = covers_[index];
        if (!Overlap(cover, part)) continue;
        if (Encloses(cover, part)) return;
        const Rect hidden = part.Intersection(cover);
        if (!item.IsPatch() || hidden.Area() < kAreaWorthCutting) continue;
        // The pieces lie outside this cover, and the earlier ones were already passed over for the
        // whole part, so the search goes on with the next.
        for (const Rect& rest : PartsAround(part, hidden))
            if (!rest.IsEmpty()) KeepVisibleParts(item, rest, index + 1);
        return;
    }
    visible_.push_back(item);
    visible_.back().bounds = part;
}

/// Of the items that reach the region.
void DrawList::GatherBatches() {
    batches_.clear();
    indices_.clear();
    for (const Item& item : visible_ | std::views::reverse) {
        // What reaches no part of the region cannot change a pixel of it.
        const auto reaches = [&](const Rect& part) { return Overlap(item.bounds, part); };
        if (!region_.empty() && std::ranges::none_of(region_, reaches)) continue;
        // The reference holds for this item only, since a later BatchFor may grow batches_ and
        // move its elements.
        std::vector<std::uint32_t>& indices = BatchFor(item).indices;
        if (item.IsPatch()) {
            const std::uint32_t firstVertex = CutPatch(item);
            for (const std::uint32_t index : kQuadIndices) indices.push_back(firstVertex + index);
        } else {
            for (const std::uint32_t index : std::span(itemIndices_).subspan(item.firstIndex, item.indexCount))
                indices.push_back(item.firstVertex + index);
        }
    }
    for (const Batch& batch : batches_) indices_.insert(indices_.end(), batch.indices.begin(), batch.indices.end());
}

/// An item may join an earlier batch as long as it overlaps nothing that is drawn in between.
DrawList::Batch& DrawList::BatchFor(const Item& item) {
    for (Batch& batch : batches_ | std::views::reverse | std::views::take(kBatchesSearched)) {
        // Tested before the overlap: joining a batch of the same state is right even where they
        // overlap, as the item's indices come after those already there. An overlapping batch of
        // another state ends the search, because the item must be drawn after it.
        if (batch.state == item.state) {
            batch.bounds = batch.bounds.Union(item.bounds);
            return batch;
        }
        if (Overlap(batch.bounds, item.bounds)) break;
    }
    return batches_.emplace_back(Batch{item.state, item.bounds});
}

/// The first of the vertices of as much of the patch as its bounds still hold.
std::uint32_t DrawList::CutPatch(const Item& patch) {
    const GpuVertex* first = &vertices_[patch.firstVertex];
    if (first[0].position == patch.bounds.Min() && first[2].position == patch.bounds.Max()) return patch.firstVertex;
    // Copied, because appending to vertices_ may move the array that `first` points into.
    const Corners whole{first[0], first[1], first[2], first[3]};
    for (const Vec2 corner : CornersOf(patch.bounds)) vertices_.push_back(VertexAt(whole, corner));
    return static_cast<std::uint32_t>(vertices_.size() - whole.size());
}

}  // namespace mosaria
