#pragma once

#include <map>
#include <memory>
#include <optional>
#include <span>
#include <unordered_set>

#include "platform/render/material.h"
#include "platform/render/shader.h"

namespace mosaria {

/// All that triangles must have in common to be drawn in one call.
struct DrawState {
    const Material* material = nullptr;
    const Texture* texture = nullptr;
    EdgeKind edge = EdgeKind::None;
    bool blends = true;
    /// The mipmap level of `texture`, when it is known to be the same everywhere. That is faster to sample.
    std::optional<int> level;
    /// Whole pixels of the target.
    std::optional<Rect> scissor;

    bool operator==(const DrawState&) const = default;
};

/// This run's use of the GL context. It makes nothing before it is needed, and leaves nothing behind.
class Gpu : public std::enable_shared_from_this<Gpu> {
public:
    static Gpu& Current();
    ~Gpu();

    unsigned CreateTexture();
    void DeleteTexture(unsigned id);
    /// Compiled on first use.
    Program& ProgramFor(const ShaderPtr& shader, EdgeKind edge);

    /// What follows goes to the whole of `target`, and `view` covers it.
    void BeginTarget(Texture& target, const Rect& view = Rect::Unit());
    /// Within `part` alone when there is one, in whole pixels of the target.
    void Clear(Vec4 color, std::optional<Rect> part = {});
    void Upload(std::span<const GpuVertex> vertices, std::span<const std::uint32_t> indices);
    /// Draws a range of the indices last uploaded.
    void Draw(const DrawState& state, std::size_t firstIndex, std::size_t indexCount);
    /// Returns when all drawing has been done.
    void Finish();
    /// An RGBA8 texture, with straight alpha and its top row first.
    Bitmap Read(const Texture& texture);
    /// Copies `rects` of `source`, in its pixels from the bottom left, to the same place in the window's buffer.
    void CopyToWindow(const Texture& source, std::span<const Rect> rects);

private:
    void BindTarget(const Texture& target);
    void CreateBuffers();
    void Bind(const Texture* texture, int unit, std::optional<int> level = {});
    void Apply(const Material& material, const Program& program);

    const ShaderPtr colorShader_ = std::make_shared<Shader>(Shader{"color", "vec4 Shade() { return color; }"});
    const ShaderPtr textureShader_ =
        std::make_shared<Shader>(Shader{"texture", "vec4 Shade() { return texture(_MainTex, uv) * color; }"});
    std::map<std::pair<ShaderPtr, EdgeKind>, Program> programs_;
    std::unordered_set<unsigned> textures_;
    TexturePtr white_;
    unsigned framebuffer_ = 0;
    unsigned vertexArray_ = 0;
    unsigned vertexBuffer_ = 0;
    unsigned indexBuffer_ = 0;
    Rect view_;
};

}  // namespace mosaria
