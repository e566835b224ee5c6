#include "puzzle_engine/rendering/puzzle_piece_mesh_effect.h"

#include "platform/core/changes.h"
#include "puzzle_engine/rendering/puzzle_piece_renderer.h"

namespace mosaria {
namespace {

constexpr Vec2 kQuadCorners[] = {anchor::kBottomLeft, anchor::kTopLeft, anchor::kTopRight, anchor::kBottomRight};

// In cells. The shadow's figures go with those in loose_piece.glsl.
constexpr float kSmoothEdgeRoom = 0.04f;
constexpr float kLooseDrop = 0.045f, kCarriedDrop = 0.1f;
constexpr float kShadowSpread = 0.075f;

Vec2 PointOf(const Rect& rect, Vec2 fraction) {
    return rect.Min() + rect.Size() * fraction;
}

/// What must be drawn of a piece whose outline fills `box`. It is no more than needed: a software rasteriser pays for
/// every pixel, and further out lie the masks of other pieces.
Rect WithRoomForShadow(const Rect& box, const PieceLook& look, Vec2 down) {
    const Rect piece = box.Inset(Vec2(-kSmoothEdgeRoom));
    if (look.elevation <= PieceLook::kPlaced) return piece;
    const float lift = Clamp01(look.elevation - PieceLook::kLoose);
    const Vec2 drop = down * Lerp(kLooseDrop, kCarriedDrop, lift);
    return Rect::FromCorners(glm::min(piece.Min(), box.Min() + drop - kShadowSpread),
                             glm::max(piece.Max(), box.Max() + drop + kShadowSpread));
}

/// Grows the quad, and everything that is mapped on it, to take in the shadow.
void ShapeAsPiece(Mesh& mesh, const Rect& mask, const PuzzlePieceRenderer& piece) {
    const Node& image = piece.TargetNode();
    const Rect box = Rect::FromCorners(image.AnchorMin(), image.AnchorMax());
    const PieceLook look = piece.Look();
    const Affine& toWorld = image.LocalToWorld();
    const Vec2 down = -Vec2(toWorld.xAxis.y, toWorld.yAxis.y) / std::max(glm::length(toWorld.xAxis), 1e-12f);
    const Rect drawn = WithRoomForShadow(box, look, down);

    const Rect quad = Rect::FromCorners(mesh.vertices[0].position, mesh.vertices[2].position);
    // The window is padded as the image is, or the picture would not line up from one piece to the next.
    const Rect window = piece.Padded(Rect::FromCorners(mesh.vertices[0].uv, mesh.vertices[2].uv));
    for (int corner = 0; corner < 4; ++corner) {
        const Vec2 inCell = PointOf(drawn, kQuadCorners[corner]);
        const Vec2 fraction = (inCell - box.Min()) / box.Size();
        Vertex& vertex = mesh.vertices[corner];
        vertex.position = PointOf(quad, fraction);
        vertex.uv = PointOf(window, fraction);
        vertex.uv2 = PointOf(mask, fraction);
        vertex.extra = {inCell - 0.5f, look.joined, look.elevation};
    }
}

}  // namespace

void PuzzlePieceMeshEffect::SetMaskRect(Rect rect) {
    SetVisible(maskRect_, rect);
}

void PuzzlePieceMeshEffect::SetColorIntensity(float value) {
    SetVisible(colorMultiplier_, value);
}

void PuzzlePieceMeshEffect::ModifyMesh(Mesh& mesh) {
    if (!maskRect_ || mesh.vertices.size() != std::size(kQuadCorners)) return;
    for (int corner = 0; corner < 4; ++corner) {
        Vertex& vertex = mesh.vertices[corner];
        vertex.uv2 = PointOf(*maskRect_, kQuadCorners[corner]);
        vertex.color = Lerp(Color::Black().WithAlpha(vertex.color.a), vertex.color, colorMultiplier_);
    }
    if (renderer) ShapeAsPiece(mesh, *maskRect_, *renderer);
}

}  // namespace mosaria
