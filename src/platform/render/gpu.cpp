/*
 * Wraps the GL calls that draw into textures, read them back and copy them to the window.
 * BeginTarget selects the texture and the view, Upload supplies the vertices and indices, and each
 * Draw then renders a range of those indices with the program for its material or texture. The
 * framebuffer, buffers and fixed GL state are created on first use. Draw, Clear and copying set
 * the scissor they need, so none inherits it from an earlier call.
 */
#include "platform/render/gpu.h"

#include <cstddef>

#include <GLES3/gl3.h>

#include "platform/core/run_state.h"

namespace mosaria {
namespace {

const void* BufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr): GL's way to pass an offset.
}

void SetEnabled(GLenum feature, bool enabled) {
    enabled ? glEnable(feature) : glDisable(feature);
}

void Scissor(const std::optional<Rect>& rect) {
    SetEnabled(GL_SCISSOR_TEST, rect.has_value());
    if (!rect) return;
    const Vec2i corner = rect->Min();
    const Vec2i size = rect->Size();
    glScissor(corner.x, corner.y, size.x, size.y);
}

// GL delivers the bottom row first and colours multiplied by alpha; the bitmap gets the top row
// first and plain colours. At alpha 128, a channel of 64 becomes (64 * 255 + 64) / 128 = 128. A
// channel slightly above its alpha, such as 130, would give 259 and is capped at 255.
void FlipAndUnpremultiply(Bitmap& bitmap) {
    auto& pixels = bitmap.pixels;
    const std::ptrdiff_t rowBytes = std::ptrdiff_t{bitmap.size.x} * 4;
    for (auto top = pixels.begin(), bottom = pixels.end() - rowBytes; top < bottom; top += rowBytes, bottom -= rowBytes)
        std::swap_ranges(top, top + rowBytes, bottom);
    for (std::uint8_t *pixel = pixels.data(), *end = pixel + pixels.size(); pixel != end; pixel += 4) {
        const int alpha = pixel[3];
        // Zero would be a division by zero, and 255 leaves the channels as they are.
        if (alpha == 0 || alpha == 255) continue;
        for (int channel = 0; channel < 3; ++channel)
            pixel[channel] = std::min(255, (pixel[channel] * 255 + alpha / 2) / alpha);
    }
}

}  // namespace

Gpu& Gpu::Current() {
    return PerRun<Gpu>();
}

Gpu::~Gpu() {
    // GL keeps a deleted program alive while it is in use, so none may stay current. Names that
    // are still 0 are ignored by the delete calls.
    glUseProgram(0);
    for (const GLuint id : textures_) glDeleteTextures(1, &id);
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteVertexArrays(1, &vertexArray_);
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteBuffers(1, &indexBuffer_);
}

unsigned Gpu::CreateTexture() {
    GLuint id = 0;
    glGenTextures(1, &id);
    textures_.insert(id);
    return id;
}

void Gpu::DeleteTexture(unsigned id) {
    // The set holds the ids still to be deleted by the destructor. GL may hand out a freed id
    // again, so it must leave the set here.
    textures_.erase(id);
    glDeleteTextures(1, &id);
}

Program& Gpu::ProgramFor(const ShaderPtr& shader, EdgeKind edge) {
    // The program is built only the first time a shader meets this kind of edge. An invalid one
    // stays in the map too, so it is not built again at each draw.
    return programs_.try_emplace({shader, edge}, *shader, edge).first->second;
}

void Gpu::BeginTarget(Texture& target, const Rect& view) {
    BindTarget(target);
    // The new stamp changes the look of items that show this texture, so a draw list sees that its
    // contents may differ.
    target.Restamp();
    view_ = view;
}

void Gpu::BindTarget(const Texture& target) {
    if (!framebuffer_) glGenFramebuffers(1, &framebuffer_);
    // Binds for both drawing and reading, which Read and CopyToWindow rely on.
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.Id(), 0);
    glViewport(0, 0, target.Size().x, target.Size().y);
}

void Gpu::Clear(Vec4 color, std::optional<Rect> part) {
    // glClear obeys the scissor test, so without a part the test must be turned off to clear the
    // whole target.
    Scissor(part);
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

void Gpu::Upload(std::span<const GpuVertex> vertices, std::span<const std::uint32_t> indices) {
    if (!vertexArray_) CreateBuffers();
    // Sizes are in bytes, and each upload replaces the previous contents. The buffers are still
    // bound from CreateBuffers.
    glBufferData(GL_ARRAY_BUFFER, std::ssize(std::as_bytes(vertices)), vertices.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(std::as_bytes(indices)), indices.data(), GL_STREAM_DRAW);
}

void Gpu::Draw(const DrawState& state, std::size_t firstIndex, std::size_t indexCount) {
    const bool hasShader = state.material && state.material->GetShader();
    const ShaderPtr& plainShader = state.texture ? textureShader_ : colorShader_;
    Program& program = ProgramFor(hasShader ? state.material->GetShader() : plainShader, state.edge);
    if (!program.IsValid()) return;

    program.Use(view_);
    if (hasShader) Apply(*state.material, program);
    // Comes after Apply, which binds the material's main texture or white to unit 0; the state's
    // own texture takes its place.
    if (state.texture) Bind(state.texture, 0, state.level);
    SetEnabled(GL_BLEND, state.blends);
    Scissor(state.scissor);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                   BufferOffset(firstIndex * sizeof(std::uint32_t)));
}

void Gpu::Finish() {
    glFinish();
}

Bitmap Gpu::Read(const Texture& texture) {
    // Leaves this texture bound as the target, so drawing to another one needs BeginTarget again.
    BindTarget(texture);
    const Vec2i size = texture.Size();
    Bitmap bitmap{size, std::vector<std::uint8_t>(std::size_t{4} * size.x * size.y)};
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    FlipAndUnpremultiply(bitmap);
    return bitmap;
}

void Gpu::CopyToWindow(const Texture& source, std::span<const Rect> rects) {
    BindTarget(source);
    // Only the drawing side moves to the window; the source stays bound for reading. The scissor
    // would clip the copy as well and is turned off.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    Scissor(std::nullopt);
    for (const Rect& rect : rects) {
        const Vec2i min = rect.Min();
        const Vec2i max = rect.Max();
        glBlitFramebuffer(min.x, min.y, max.x, max.y, min.x, min.y, max.x, max.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
}

void Gpu::CreateBuffers() {
    glGenVertexArrays(1, &vertexArray_);
    glGenBuffers(1, &vertexBuffer_);
    glGenBuffers(1, &indexBuffer_);
    // The vertex array records the index buffer and, for each attribute, the vertex buffer bound
    // at that moment, so all three are bound before the attributes are described.
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);

    const std::pair<GLint, std::size_t> attributes[] = {
        {2, offsetof(GpuVertex, position)}, {2, offsetof(GpuVertex, uv)},    {4, offsetof(GpuVertex, color)},
        {2, offsetof(GpuVertex, uv2)},      {4, offsetof(GpuVertex, extra)}, {2, offsetof(GpuVertex, shapePoint)},
        {4, offsetof(GpuVertex, shape)}};
    GLuint location = 0;
    // Locations follow the order of the table, from 0 for position to 6 for shape, and the
    // shaders' inputs must match.
    for (const auto& [floats, offset] : attributes) {
        glVertexAttribPointer(location, floats, GL_FLOAT, GL_FALSE, sizeof(GpuVertex), BufferOffset(offset));
        glEnableVertexAttribArray(location++);
    }

    // Colours are premultiplied, so the source is added as it is: 0.5 at alpha 0.5 over 0.4 gives
    // 0.5 + 0.4 * 0.5 = 0.7.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
    white_ = Texture::FromBitmap(Bitmap::Filled({1, 1}, Color::White()));
}

void Gpu::Bind(const Texture* texture, int unit, std::optional<int> level) {
    constexpr int kNoLimit = 1000;
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, (texture ? texture : white_.get())->Id());
    if (!texture || !texture->HasMipmaps()) return;
    // A given level is both minimum and maximum, which pins sampling to it. The limits stay with
    // the texture object, so they are widened again when no level is asked for.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_LOD, level.value_or(-kNoLimit));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LOD, level.value_or(kNoLimit));
}

// The program must already be in use, since glUniform calls act on the current one. Smaller
// uniforms take the leading components of the material's vector, and types not listed keep their
// value.
void Gpu::Apply(const Material& material, const Program& program) {
    Bind(material.GetTexture("_MainTex").get(), 0);
    for (const Program::Uniform& uniform : program.Uniforms()) {
        const Vec4 value = material.GetVector(uniform.name);
        switch (uniform.type) {
            case GL_SAMPLER_2D:
                Bind(material.GetTexture(uniform.name).get(), uniform.textureUnit);
                break;
            case GL_FLOAT:
                glUniform1f(uniform.location, value.x);
                break;
            case GL_FLOAT_VEC2:
                glUniform2f(uniform.location, value.x, value.y);
                break;
            case GL_FLOAT_VEC3:
                glUniform3f(uniform.location, value.x, value.y, value.z);
                break;
            case GL_FLOAT_VEC4:
                glUniform4f(uniform.location, value.x, value.y, value.z, value.w);
                break;
            default:
                break;
        }
    }
}

}  // namespace mosaria
