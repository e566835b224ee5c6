/*
 * Turns each cell's four curves into a closed ring, its bounding rectangles and a triangulated
 * outline, then joins all pieces into one mesh. The constructor starts Execute once per cell on
 * the workers, and each result lands in the slot with the cell's index. GetMesh and the pieces may
 * be read only after the join, as nothing else guards them.
 */
#include "puzzle_engine/generation/puzzle_mesh_data_job.h"

#include "platform/core/log.h"
#include "platform/core/stopwatch.h"
#include "puzzle_engine/generation/outline_geometry.h"

namespace mosaria {
namespace {

/// How far every outline is grown, in cells.
constexpr float kPolygonStrength = 0.001f;

/// In cells from the cell's bottom-left corner.
std::vector<Vec2> SampleRing(const Polygon& polygon, int pointsPerEdge) {
    std::vector<Vec2> ring;
    ring.reserve(kEdgesPerCell * pointsPerEdge);
    for (const Edge& edge : polygon.edges) {
        // Edges are centred on the cell, so 0.5 is added to measure from its corner. Comparing i +
        // 1 keeps an edge without samples from wrapping the unsigned size.
        const std::vector<Vec2> points = SampleEdge(edge, pointsPerEdge);
        // The last point of an edge is the first of the next.
        for (std::size_t i = 0; i + 1 < points.size(); ++i) ring.push_back(points[i] + 0.5f);
    }
    return ring;
}

}  // namespace

// The layout must not be null. The slots are sized before the job starts and never resized, so
// workers can write side by side. The job captures this object's address, so it must not move.
PuzzleMeshDataJob::PuzzleMeshDataJob(std::shared_ptr<const PuzzleData> puzzleData, int maxPointsPerEdge,
                                     float puzzlePiecePadding)
    : puzzleData_(std::move(puzzleData)),
      maxPointsPerEdge_(maxPointsPerEdge),
      puzzlePiecePadding_(puzzlePiecePadding),
      pieces_(puzzleData_->polygons.size()),
      job_(static_cast<int>(pieces_.size()), [this](int index) { pieces_[index] = Execute(index); }) {}

PieceGeometry PuzzleMeshDataJob::Execute(int polygonIndex) const {
    const Polygon& polygon = puzzleData_->polygons[polygonIndex];
    const std::vector<Vec2> ring = SampleRing(polygon, maxPointsPerEdge_);
    // Starting at the cell's centre keeps that point in the box, and an empty ring gives a box of
    // no size there.
    Vec2 min(0.5f), max(0.5f);
    for (const Vec2 point : ring) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }

    const Vec2 cell = polygon.location;
    const Vec2 gridSize(puzzleData_->columns, puzzleData_->rows);
    // With a padding of 0.25 a slot is 1.5 wide, so column 2 starts at 2 * 1.5 + 0.25 = 3.25; four
    // columns make the mask 6 wide.
    const float slot = 1 + 2 * puzzlePiecePadding_;
    const Vec2 inMask = cell * slot + puzzlePiecePadding_;
    const Vec2 meshSize = gridSize * slot;
    PieceGeometry piece{.anchorMin = min,
                        .anchorMax = max,
                        .textureRect = Rect::FromCorners((cell + min) / gridSize, (cell + max) / gridSize),
                        .maskRect = Rect::FromCorners((inMask + min) / meshSize, (inMask + max) / meshSize),
                        .points = Dilated(ring, kPolygonStrength)};
    // Triangulated while still near the origin, where floats are finest.
    piece.triangles = Triangulate(piece.points);
    for (Vec2& point : piece.points) point += inMask;
    return piece;
}

Mesh PuzzleMeshDataJob::GetMesh() const {
    const Stopwatch stopwatch;
    std::size_t pointCount = 0;
    for (const PieceGeometry& piece : pieces_) pointCount += piece.points.size();
    Mesh mesh;
    mesh.vertices.reserve(pointCount);
    // A ring of n points gives n - 2 triangles, so three indices per point are enough.
    mesh.indices.reserve(3 * pointCount);
    for (const PieceGeometry& piece : pieces_) {
        // Each piece counts its points from 0. After a piece of 10 points, index 0 of the next one
        // becomes 10.
        const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
        for (const Vec2 point : piece.points) mesh.vertices.push_back({.position = point});
        for (const std::uint32_t index : piece.triangles) mesh.indices.push_back(first + index);
    }
    LogInfo("Mesh created in {}ms. Verts: {}", stopwatch.ElapsedMilliseconds(), mesh.vertices.size());
    return mesh;
}

}  // namespace mosaria
