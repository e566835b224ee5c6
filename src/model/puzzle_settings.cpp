#include "model/puzzle_settings.h"

#include <map>
#include <stdexcept>

#include "platform/core/log.h"
#include "platform/io/json.h"
#include "platform/io/resources.h"

namespace mosaria {
namespace {

constexpr std::string_view kPresetsPath = "presets/puzzle_presets.json";

/// One [x, y, left x, left y, right x, right y] for each point.
using Curve = std::vector<std::vector<float>>;
using EdgesByName = std::map<std::string, Edge>;

struct Preset : PuzzleSettings {
    static void Fields(auto& self, auto& field) {
        field("id", self.id);
        field("rows", self.rows);
        field("columns", self.columns);
        field("enableRandomSpecialPieces", self.enableRandomSpecialPieces);
        field("randomSpecialPieceInterval", self.randomSpecialPieceInterval);
    }
};

/// All piece counts share the edges and the special shapes, which are lists of edge names.
struct PresetsFile {
    std::map<std::string, Curve> curves;
    std::vector<std::string> edgeOptions;
    std::vector<std::vector<std::string>> specialShapes;
    std::vector<Preset> presets;

    static void Fields(auto& self, auto& field) {
        field("curves", self.curves);
        field("edgeOptions", self.edgeOptions);
        field("specialShapes", self.specialShapes);
        field("presets", self.presets);
    }
};

Edge ToEdge(const Curve& curve, Vec2 mirror) {
    Edge edge;
    for (const auto& point : curve) {
        const auto at = [&](int first) { return Vec2(point.at(first), point.at(first + 1)) * mirror; };
        edge.points.push_back({at(0), at(2), at(4)});
    }
    edge.UpdateLength();
    return edge;
}

/// Each curve is drawn once, as a knob, and is known as "<name> knob" and, mirrored, as "<name> socket".
EdgesByName NameEdges(const PresetsFile& file) {
    EdgesByName edges;
    for (const auto& [name, curve] : file.curves) {
        edges[name + " knob"] = ToEdge(curve, {1, 1});
        edges[name + " socket"] = ToEdge(curve, {1, -1});
    }
    return edges;
}

/// Throws std::out_of_range for an unknown edge, and for a point or a shape that is too short.
std::vector<PuzzleSettings> ToPresets(const PresetsFile& file) {
    const EdgesByName edges = NameEdges(file);
    std::vector<PuzzleSettings> presets(file.presets.begin(), file.presets.end());
    for (PuzzleSettings& preset : presets) {
        for (const std::string& name : file.edgeOptions) preset.edgeOptions.push_back(edges.at(name));
        for (const auto& sides : file.specialShapes) {
            SpecialPuzzlePieceRule& shape = preset.randomSpecialPieceShapes.emplace_back();
            for (int side = 0; side < kEdgesPerCell; ++side) shape.edges[side] = edges.at(sides.at(side));
        }
    }
    return presets;
}

Result<std::vector<PuzzleSettings>> ReadPresets() {
    const auto text = ReadResource(kPresetsPath);
    if (!text) return text.Error();
    const auto file = FromJson<PresetsFile>(*text, JsonForm::Exact);
    if (!file) return file.Error();
    try {
        return ToPresets(*file);
    } catch (const std::out_of_range&) {
        return Failure{"An edge is unknown, or a point or a shape is incomplete"};
    }
}

}  // namespace

std::vector<PuzzleSettings> LoadPuzzlePresets() {
    auto presets = ReadPresets();
    if (presets) return *std::move(presets);
    LogError("[PuzzleSettings] Cannot read {}: {}", kPresetsPath, presets.Error().message);
    return {};
}

}  // namespace mosaria
