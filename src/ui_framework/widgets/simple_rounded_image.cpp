/*
 * Builds a rounded rectangle from three quads and four triangle fans and gives it to the image as
 * its mesh. Texture coordinates follow a point's place in the rectangle, so the sprite spans the
 * whole shape and loses its corners.
 */
#include "ui_framework/widgets/simple_rounded_image.h"

namespace mosaria {

namespace {

constexpr float kQuarterTurn = 90;

}  // namespace

Mesh BuildRoundedMesh(const Rect& rect, const Rect& uv, float radius, int trianglesPerCorner, Color color) {
    Mesh mesh;
    if (rect.IsEmpty()) return mesh;
    // Half the shorter side is the limit: a 100 by 40 rectangle caps the radius at 20, which
    // leaves the side bands without height.
    const float r = std::clamp(radius, 0.0f, std::min(rect.width, rect.height) / 2);
    const Rect inner = rect.Inset(Vec2(r));
    const auto uvAt = [&](Vec2 point) { return uv.Min() + (point - rect.Min()) / rect.Size() * uv.Size(); };

    // The order left, middle, right matters, because kCentres picks the fans' centres by vertex
    // index.
    for (const Rect& band : {Rect{rect.x, inner.y, r, inner.height}, Rect{inner.x, rect.y, inner.width, rect.height},
                             Rect{inner.Right(), inner.y, r, inner.height}})
        mesh.AddQuad(band, Rect::FromCorners(uvAt(band.Min()), uvAt(band.Max())), color);

    // The fans' centres are the inner corners of the side bands, counter-clockwise from the top right.
    constexpr std::uint32_t kCentres[] = {9, 2, 3, 8};
    float startAngle = 0;
    for (const std::uint32_t centre : kCentres) {
        // One more point than triangles: 8 triangles take 9 points, and the first of them closes
        // none.
        for (int i = 0; i <= trianglesPerCorner; ++i) {
            const float angle =
                startAngle + kQuarterTurn * static_cast<float>(i) / static_cast<float>(trianglesPerCorner);
            const Vec2 point = mesh.vertices[centre].position + Rotated({r, 0}, angle);
            const auto index = static_cast<std::uint32_t>(mesh.vertices.size());
            mesh.vertices.push_back({point, uvAt(point), color});
            if (i > 0) mesh.indices.insert(mesh.indices.end(), {centre, index - 1, index});
        }
        startAngle += kQuarterTurn;
    }
    return mesh;
}

bool SimpleRoundedImage::BuildCustomMesh(Mesh& mesh) {
    const Rect uv = GetSprite() ? GetSprite()->Uv() : Rect::Unit();
    mesh = BuildRoundedMesh(GetNode().LocalRect(), uv, Radius, std::clamp(TriangleNum, MinTriangleNum, MaxTriangleNum),
                            GetColor());
    return true;
}

}  // namespace mosaria
