#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/texture.h"

namespace mosaria {

class Shader;
using ShaderPtr = std::shared_ptr<const Shader>;

/// The fragment shader in assets/shaders/<name>.frag, compiled once per run. Null, and logged, when it is missing or
/// does not compile. The file holds only its own uniforms and
///
///     vec4 Shade() { return texture(_MainTex, uv) * color; }
///
/// which returns a colour with premultiplied alpha. It is given `sampler2D _MainTex` (premultiplied), the vertices'
/// `vec2 uv`, `vec2 uv2`, `vec4 extra`, and `vec4 color` (premultiplied, with the groups' alpha in it). A line
/// `#include "other.glsl"` is replaced by that file of the same folder. Clipping is done around it.
ShaderPtr FindShader(std::string_view name);
const std::string& ShaderName(const Shader& shader);

class Material;
using MaterialPtr = std::shared_ptr<Material>;

/// A shader and the values of its uniforms. Graphics that follow one another with the same material and texture are
/// drawn in one call. A value whose name the shader lacks is kept and ignored. Copy it to vary it.
class Material {
public:
    explicit Material(ShaderPtr shader);

    const ShaderPtr& GetShader() const { return shader_; }
    void SetShader(ShaderPtr shader);

    /// 0 and null when never set.
    float GetFloat(std::string_view uniform) const;
    Vec4 GetVector(std::string_view uniform) const;
    TexturePtr GetTexture(std::string_view uniform) const;

    void SetFloat(std::string_view uniform, float value);
    void SetVector(std::string_view uniform, Vec4 value);
    /// The shader gets it as it is, with straight alpha.
    void SetColor(std::string_view uniform, Color value);
    void SetTexture(std::string_view uniform, TexturePtr texture);

    /// Differs whenever what it draws may: with its shader, a value, or what one of its textures holds.
    std::uint64_t Look() const;

    std::string name;

private:
    struct Value {
        std::string uniform;
        Vec4 numbers{0};
        TexturePtr texture;
    };

    const Value* Find(std::string_view uniform) const;
    Value& FindOrAdd(std::string_view uniform);

    ShaderPtr shader_;
    std::vector<Value> values_;
};

}  // namespace mosaria
