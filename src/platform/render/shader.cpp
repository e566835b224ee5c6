/*
 * Joins a shader's Shade function with fixed vertex and fragment code, compiles the result for one
 * kind of edge and links it. The constructor lists the uniforms only after a successful link, and
 * Use relies on the location of _View found there. The edge fields of the vertices arrive in
 * widths of the fade, and the fragment code turns them into coverage.
 */
#include "platform/render/shader.h"

#include <array>

#include <GLES3/gl3.h>

#include "platform/core/log.h"

namespace mosaria {
namespace {

constexpr const char* kVertexSource = R"(#version 300 es
uniform vec4 _View;
layout(location = 0) in vec2 inPosition;
layout(location = 1) in vec2 inUv;
layout(location = 2) in vec4 inColor;
layout(location = 3) in vec2 inUv2;
layout(location = 4) in vec4 inExtra;
layout(location = 5) in vec2 inShapePoint;
layout(location = 6) in vec4 inShape;
out vec2 uv;
out vec4 color;
out vec2 uv2;
out vec4 extra;
out vec2 _shapePoint;
flat out vec4 _shape;
void main() {
    uv = inUv;
    color = inColor;
    uv2 = inUv2;
    extra = inExtra;
    _shapePoint = inShapePoint;
    _shape = inShape;
    gl_Position = vec4(inPosition * _View.xy + _View.zw, 0.0, 1.0);
}
)";

// The leading line break ends the EDGE_KIND line put in front of it, and the line directive makes
// error messages count from the shader's own first line.
constexpr const char* kFragmentStart = R"(
precision highp float;
uniform highp sampler2D _MainTex;
in vec2 uv;
in vec4 color;
in vec2 uv2;
in vec4 extra;
in vec2 _shapePoint;
flat in vec4 _shape;
out vec4 _result;
#line 1
)";

// depth is how far inside the edge a pixel lies. At depth 0 coverage is half; with an outline of
// 3, depth 2 gives 1 - 0 and depth 5 gives 1 - 1, the hole.
constexpr const char* kFragmentEnd = R"(
void main() {
    _result = Shade();
#if EDGE_KIND > 0
    vec2 beyond = abs(_shapePoint) - _shape.xy;
    float depth = _shape.z - length(max(beyond, 0.0)) - min(max(beyond.x, beyond.y), 0.0);
    vec2 inside = clamp(vec2(depth, depth - _shape.w) + 0.5, 0.0, 1.0);
#if EDGE_KIND > 1
    inside = inside * inside * (3.0 - 2.0 * inside);
#endif
    _result *= inside.x - inside.y;
#endif
}
)";

using Message = std::array<char, 2048>;

bool AttachStage(GLuint program, GLenum kind, const std::string& source, Message& error) {
    const GLuint stage = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(stage, 1, &text, nullptr);
    glCompileShader(stage);
    GLint isCompiled = GL_FALSE;
    glGetShaderiv(stage, GL_COMPILE_STATUS, &isCompiled);
    if (!isCompiled) glGetShaderInfoLog(stage, error.size(), nullptr, error.data());
    glAttachShader(program, stage);
    // The stage lives on while it is attached, so this only ties its lifetime to the program's.
    glDeleteShader(stage);
    return isCompiled;
}

bool Link(GLuint program, Message& error) {
    glLinkProgram(program);
    GLint isLinked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &isLinked);
    if (!isLinked) glGetProgramInfoLog(program, error.size(), nullptr, error.data());
    return isLinked;
}

}  // namespace

Program::Program(const Shader& shader, EdgeKind edge) : id_(glCreateProgram()) {
    // The version has to be the very first line. The enum's values 0, 1 and 2 pick the branches of
    // kFragmentEnd, so their order matters.
    const std::string fragment = fmt::format("#version 300 es\n#define EDGE_KIND {}{}{}{}", static_cast<int>(edge),
                                             kFragmentStart, shader.source, kFragmentEnd);
    Message error{};
    isValid_ = AttachStage(id_, GL_VERTEX_SHADER, kVertexSource, error) &&
               AttachStage(id_, GL_FRAGMENT_SHADER, fragment, error) && Link(id_, error);
    if (isValid_)
        ListUniforms();
    else
        LogError("Shader {} does not compile: {}", shader.name, error.data());
}

Program::~Program() {
    glDeleteProgram(id_);
}

void Program::Use(const Rect& view) {
    glUseProgram(id_);
    if (view == view_) return;
    view_ = view;
    // A view from 0 to 200 gives scale 0.01 and offset -1, which takes 0 to -1 and 200 to 1.
    const Vec2 scale = 2.0f / view.Size();
    const Vec2 offset = -view.Center() * scale;
    glUniform4f(viewLocation_, scale.x, scale.y, offset.x, offset.y);
}

void Program::ListUniforms() {
    glUseProgram(id_);
    viewLocation_ = glGetUniformLocation(id_, "_View");
    GLint count = 0;
    glGetProgramiv(id_, GL_ACTIVE_UNIFORMS, &count);
    int lastUnit = 0;
    for (GLint index = 0; index < count; ++index) {
        std::array<char, 128> name{};
        GLint length = 0;
        GLenum type = 0;
        glGetActiveUniform(id_, index, name.size(), nullptr, &length, &type, name.data());
        Uniform uniform{name.data(), glGetUniformLocation(id_, name.data()), type, 0};
        if (uniform.name == "_View" || uniform.name == "_MainTex") continue;
        if (type == GL_SAMPLER_2D) {
            // Samplers that are not set read unit 0, which is left to _MainTex, so the others
            // count from 1.
            uniform.textureUnit = ++lastUnit;
            glUniform1i(uniform.location, uniform.textureUnit);
        }
        uniforms_.push_back(std::move(uniform));
    }
}

}  // namespace mosaria
