/*
 * Draws into textures through the run's Gpu, choosing the target anew in each call. CopyToTarget
 * is a unit quad sent through DrawToTarget, and ReadBack repeats such copies until the picture has
 * the wanted size.
 */
#include "platform/render/offscreen.h"

#include "platform/core/changes.h"
#include "platform/render/gpu.h"

namespace mosaria {

void ClearTarget(Texture& target, Color color) {
    Gpu& gpu = Gpu::Current();
    gpu.BeginTarget(target);
    gpu.Clear(Premultiplied(color));
    MarkChanged();
}

void DrawToTarget(Texture& target, const Mesh& mesh, const Rect& view, const Material* material, const Texture* texture,
                  Blend blend) {
    std::vector<GpuVertex> vertices;
    vertices.reserve(mesh.vertices.size());
    for (const Vertex& vertex : mesh.vertices)
        vertices.push_back({vertex.position, vertex.uv, Premultiplied(vertex.color), vertex.uv2, vertex.extra});

    Gpu& gpu = Gpu::Current();
    gpu.BeginTarget(target, view);
    gpu.Upload(vertices, mesh.indices);
    gpu.Draw({.material = material, .texture = texture, .blends = blend == Blend::Over}, 0, mesh.indices.size());
    MarkChanged();
}

void CopyToTarget(Texture& target, const Texture& source, const Material* material) {
    Mesh quad;
    quad.AddQuad(Rect::Unit(), Rect::Unit(), Color::White());
    DrawToTarget(target, quad, Rect::Unit(), material, &source);
}

// Each pass halves the size, rounded up, but not below the one wanted: 100 x 40 read at 20 x 20
// goes through 50 x 20 and 25 x 20.
Bitmap ReadBack(const Texture& texture, Vec2i size) {
    size = glm::clamp(size, 1, Texture::MaxSide());
    // One copy averages only two pixels each way, so a much smaller picture is reached by halving.
    TexturePtr copy;
    // One pass is made even when the size already fits, because Read needs an RGBA8 texture and
    // the source may have another format.
    do {
        const Texture& source = copy ? *copy : texture;
        TexturePtr next = Texture::Target(glm::max(size, (source.Size() + 1) / 2), PixelFormat::RGBA8);
        CopyToTarget(*next, source);
        copy = std::move(next);
    } while (copy->Size() != size);
    return Gpu::Current().Read(*copy);
}

}  // namespace mosaria
