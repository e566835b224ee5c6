#pragma once

#include <array>
#include <span>
#include <vector>

#include "platform/render/damage.h"
#include "platform/render/gpu.h"

namespace mosaria {

/// The triangles of one frame, in screen pixels, back to front. Filling pixels is what a software rasteriser pays
/// for, so the list leaves out what opaque rectangles hide, and then gathers the rest into few draw calls.
class DrawList {
public:
    /// Bottom left, top left, top right, bottom right.
    using Corners = std::array<GpuVertex, 4>;

    void Reset(const Rect& screen);

    /// An upright rectangle on whole pixels. One that does not blend hides what is behind it.
    void AddPatch(const DrawState& state, const Corners& corners);
    /// `bounds` holds all of it that can be seen.
    void AddTriangles(const DrawState& state, const Rect& bounds, std::span<const GpuVertex> vertices,
                      std::span<const std::uint32_t> indices);

    /// Call it once, after the last addition.
    void Optimise();
    /// What the optimised list draws, back to front, the backdrop first.
    std::span<const DrawnItem> Drawn() const { return drawn_; }
    /// Gathers the draw calls for the region, or for the whole screen when it has none.
    void Prepare(std::span<const Rect> region = {});
    /// Draws what Prepare gathered into the target that has been begun, and returns the number of draw calls. Only the
    /// pixels within the region are drawn, and those exactly as the whole list would draw them.
    int Submit(Gpu& gpu) const;

private:
    struct Item {
        DrawState state;
        Rect bounds;
        std::uint32_t firstVertex = 0;
        std::uint32_t vertexCount = 0;
        std::uint32_t firstIndex = 0;
        /// 0 for a patch.
        std::uint32_t indexCount = 0;

        bool IsPatch() const { return indexCount == 0; }
    };
    struct Batch {
        DrawState state;
        Rect bounds;
        std::vector<std::uint32_t> indices;
    };

    void RemoveHidden();
    void ListDrawn();
    std::uint64_t LookOf(const Item& item) const;
    bool IsBackdrop(const Item& item) const;
    void KeepVisibleParts(const Item& item, const Rect& part, std::size_t firstCover);
    void GatherBatches();
    Batch& BatchFor(const Item& item);
    std::uint32_t CutPatch(const Item& patch);

    Rect screen_;
    Vec4 backdrop_{0};
    std::vector<Item> items_;
    std::vector<GpuVertex> vertices_;
    std::vector<std::uint32_t> itemIndices_;

    std::vector<Rect> covers_;
    /// Front to back.
    std::vector<Item> visible_;
    std::vector<Batch> batches_;
    std::vector<std::uint32_t> indices_;
    std::vector<DrawnItem> drawn_;
    /// Empty for the whole screen.
    std::vector<Rect> region_;
};

/// The two triangles of four corners.
inline constexpr std::array<std::uint32_t, 6> kQuadIndices{0, 1, 2, 2, 3, 0};

inline std::array<Vec2, 4> CornersOf(const Rect& rect) {
    return {rect.Min(), Vec2(rect.Left(), rect.Top()), rect.Max(), Vec2(rect.Right(), rect.Bottom())};
}

/// What is left of `whole` without `hole`, which lies inside it: below, above, left and right. Some may be empty.
std::array<Rect, 4> PartsAround(const Rect& whole, const Rect& hole);

}  // namespace mosaria
