#pragma once

#include <string>
#include <vector>

#include "platform/core/maths.h"

namespace mosaria {

/// The source of a `Shade` function; see FindShader.
class Shader {
public:
    std::string name;
    std::string source;
};

/// How the outline of a rounded rectangle is cut out of what a shader gives. Each costs more than the one before.
enum class EdgeKind { None, Sharp, Soft };

/// What programs read. Colours are premultiplied.
struct GpuVertex {
    Vec2 position{0};
    Vec2 uv{0};
    Vec4 color{1};
    Vec2 uv2{0};
    Vec4 extra{0};
    /// The rest is read only for a cut edge, and measured in widths of its fade. This is the way from the shape's
    /// centre.
    Vec2 shapePoint{0};
    /// The centre of the top right corner's circle (x, y), its radius, and the width of the outline.
    Vec4 shape{0};
};

inline Vec4 Premultiplied(Color color) {
    const float alpha = Clamp01(color.a);
    return {color.r * alpha, color.g * alpha, color.b * alpha, alpha};
}

/// A shader compiled for one kind of edge. A failure is logged and leaves it invalid.
class Program {
public:
    struct Uniform {
        std::string name;
        int location;
        unsigned type;
        /// For a sampler.
        int textureUnit;
    };

    Program(const Shader& shader, EdgeKind edge);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    bool IsValid() const { return isValid_; }
    /// Makes it current, with the rectangle `view` of the vertices' space covering the viewport.
    void Use(const Rect& view);
    /// Those that a material fills. `_MainTex` is not among them: it reads texture unit 0.
    const std::vector<Uniform>& Uniforms() const { return uniforms_; }

private:
    void ListUniforms();

    unsigned id_;
    bool isValid_ = false;
    int viewLocation_ = -1;
    Rect view_;
    std::vector<Uniform> uniforms_;
};

}  // namespace mosaria
