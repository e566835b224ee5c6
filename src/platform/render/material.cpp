/*
 * Loads fragment shaders by name, once per run, and keeps each material's uniform values in a list
 * searched by name. FindShader leads to LoadShader, which joins a file with its includes and has a
 * program built at once, so that a bad shader shows up on lookup. Materials then hold the shared
 * result. Their setters add an entry for a new name, their getters fall back to zero or null, and
 * Look digests shader and entries into one number.
 */
#include "platform/render/material.h"

#include <map>
#include <sstream>

#include "platform/core/changes.h"
#include "platform/core/log.h"
#include "platform/core/run_state.h"
#include "platform/io/resources.h"
#include "platform/render/damage.h"
#include "platform/render/gpu.h"

namespace mosaria {
namespace {

// The shader's own file is at depth 0, so eight nested levels of includes are read and a ninth
// fails.
constexpr int kMaxIncludeDepth = 8;
constexpr std::string_view kInclude = "#include \"";

struct LoadedShaders {
    std::map<std::string, ShaderPtr, std::less<>> byName;
};

// Each include is expanded by a call one level deeper. A cycle ends when the depth passes the
// limit, and a failure at any level is handed up and ends the whole load.
Result<std::string> ReadWithIncludes(const std::string& file, int depth = 0) {
    if (depth > kMaxIncludeDepth) return Failure{file + " includes itself"};
    Result<std::string> text = ReadResource("shaders/" + file);
    if (!text) return text;

    std::string source;
    std::istringstream lines(*text);
    for (std::string line; std::getline(lines, line);) {
        // The line must begin with exactly this text; an indented include is passed on unchanged.
        if (line.starts_with(kInclude)) {
            // From `#include "a.glsl"` this leaves `a.glsl"`, and the cut at the quote gives
            // `a.glsl`.
            const std::string rest = line.substr(kInclude.size());
            Result<std::string> included = ReadWithIncludes(rest.substr(0, rest.find('"')), depth + 1);
            if (!included) return included;
            line = *included;
        }
        source += line + '\n';
    }
    return source;
}

ShaderPtr LoadShader(const std::string& name) {
    const Result<std::string> source = ReadWithIncludes(name + ".frag");
    if (!source) {
        LogError("No shader {}: {}", name, source.Error().message);
        return nullptr;
    }
    const ShaderPtr shader = std::make_shared<Shader>(Shader{name, *source});
    // Built without an edge, just to learn whether it compiles. A shader that does not is turned
    // into null here.
    return Gpu::Current().ProgramFor(shader, EdgeKind::None).IsValid() ? shader : nullptr;
}

}  // namespace

ShaderPtr FindShader(std::string_view name) {
    // The entry is made before loading, so a null result is remembered too, and a missing shader
    // is read and logged only once per run.
    const auto [entry, isNew] = PerRun<LoadedShaders>().byName.try_emplace(std::string(name));
    if (isNew) entry->second = LoadShader(entry->first);
    return entry->second;
}

const std::string& ShaderName(const Shader& shader) {
    return shader.name;
}

Material::Material(ShaderPtr shader) : shader_(std::move(shader)) {}

void Material::SetShader(ShaderPtr shader) {
    SetVisible(shader_, std::move(shader));
}

float Material::GetFloat(std::string_view uniform) const {
    return GetVector(uniform).x;
}

Vec4 Material::GetVector(std::string_view uniform) const {
    const Value* value = Find(uniform);
    return value ? value->numbers : Vec4(0);
}

TexturePtr Material::GetTexture(std::string_view uniform) const {
    const Value* value = Find(uniform);
    return value ? value->texture : nullptr;
}

void Material::SetFloat(std::string_view uniform, float value) {
    SetVector(uniform, {value, 0, 0, 0});
}

void Material::SetVector(std::string_view uniform, Vec4 value) {
    SetVisible(FindOrAdd(uniform).numbers, value);
}

void Material::SetColor(std::string_view uniform, Color value) {
    SetVector(uniform, {value.r, value.g, value.b, value.a});
}

void Material::SetTexture(std::string_view uniform, TexturePtr texture) {
    SetVisible(FindOrAdd(uniform).texture, std::move(texture));
}

// Entries are digested in the order in which they were first set, so the same values set in
// another order may give another number. A missing texture counts as 0.
std::uint64_t Material::Look() const {
    LookDigest digest;
    digest.Add(shader_.get());
    for (const Value& value : values_)
        digest.AddAll(std::span<const char>(value.uniform))
            .Add(value.numbers)
            .Add(value.texture ? value.texture->Stamp() : 0);
    return digest.Value();
}

const Material::Value* Material::Find(std::string_view uniform) const {
    const auto found = std::ranges::find(values_, uniform, &Value::uniform);
    return found == values_.end() ? nullptr : &*found;
}

// The reference holds only until the next new name, because adding one may move the whole vector.
// The setters use it at once.
Material::Value& Material::FindOrAdd(std::string_view uniform) {
    const auto found = std::ranges::find(values_, uniform, &Value::uniform);
    return found == values_.end() ? values_.emplace_back(Value{std::string(uniform)}) : *found;
}

}  // namespace mosaria
