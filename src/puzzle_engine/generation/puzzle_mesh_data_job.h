#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "model/puzzle_outline.h"
#include "platform/core/jobs.h"
#include "platform/render/mesh.h"

namespace mosaria {

/// What is needed to cut and to draw one piece. In mask space each cell has a margin on every side, so that no two
/// outlines overlap there.
struct PieceGeometry {
    /// The outline's bounding box, in cells from the cell's bottom-left corner...
    Vec2 anchorMin{0};
    Vec2 anchorMax{0};
    /// ...as a share of the whole grid...
    Rect textureRect;
    /// ...and as a share of mask space.
    Rect maskRect;
    /// The outline in mask space, a hair larger than it is, so that no gap shows between neighbours.
    std::vector<Vec2> points;
    std::vector<std::uint32_t> triangles;
};

/// Turns the outlines of a layout into geometry on the worker threads, one cell at a time. It starts when it is made
/// and is joined when it goes.
class PuzzleMeshDataJob {
public:
    PuzzleMeshDataJob(std::shared_ptr<const PuzzleData> puzzleData, int maxPointsPerEdge, float puzzlePiecePadding);

    bool IsCompleted() const { return job_.IsCompleted(); }
    void Join() { job_.Join(); }

    // The rest is for after Join.

    /// Row by row.
    std::span<const PieceGeometry> Pieces() const { return pieces_; }
    /// All pieces in one white mesh, in mask space.
    Mesh GetMesh() const;

private:
    PieceGeometry Execute(int polygonIndex) const;

    std::shared_ptr<const PuzzleData> puzzleData_;
    int maxPointsPerEdge_;
    float puzzlePiecePadding_;
    /// Each worker writes only the element of its own cell.
    std::vector<PieceGeometry> pieces_;
    /// Last, so that it starts after and ends before everything that it uses.
    ParallelJob job_;
};

}  // namespace mosaria
