#include "model/puzzle_settings.h"

#include <map>

#include <nlohmann/json.hpp>

#include "platform/core/log.h"
#include "platform/io/resources.h"

namespace mosaria {
namespace {

constexpr std::string_view kPresetsPath = "presets/puzzle_presets.json";

using EdgesByName = std::map<std::string, Edge>;

/// `rows` holds one [x, y, left x, left y, right x, right y] for each point.
Edge ReadEdge(const nlohmann::json& rows, Vec2 mirror) {
    Edge edge;
    for (const auto& row : rows) {
        const auto at = [&](int first) { return Vec2(row.at(first).get<float>(), row.at(first + 1).get<float>()); };
        edge.points.push_back({at(0) * mirror, at(2) * mirror, at(4) * mirror});
    }
    edge.UpdateLength();
    return edge;
}

/// Each curve is drawn once, as a knob, and is known as "<name> knob" and, mirrored, as "<name> socket".
EdgesByName ReadCurves(const nlohmann::json& curves) {
    EdgesByName edges;
    for (const auto& [name, rows] : curves.items()) {
        edges[name + " knob"] = ReadEdge(rows, {1, 1});
        edges[name + " socket"] = ReadEdge(rows, {1, -1});
    }
    return edges;
}

/// What all piece counts have in common.
PuzzleSettings ReadCut(const nlohmann::json& file) {
    const EdgesByName edges = ReadCurves(file.at("curves"));
    PuzzleSettings cut;
    for (const auto& name : file.at("edgeOptions")) cut.edgeOptions.push_back(edges.at(name));
    for (const auto& sides : file.at("specialShapes")) {
        SpecialPuzzlePieceRule& shape = cut.randomSpecialPieceShapes.emplace_back();
        for (int side = 0; side < kEdgesPerCell; ++side) shape.edges[side] = edges.at(sides.at(side));
    }
    return cut;
}

std::vector<PuzzleSettings> ReadPresets(const nlohmann::json& file) {
    const PuzzleSettings cut = ReadCut(file);
    std::vector<PuzzleSettings> presets;
    for (const auto& entry : file.at("presets")) {
        PuzzleSettings& preset = presets.emplace_back(cut);
        preset.id = entry.at("id");
        preset.rows = entry.at("rows");
        preset.columns = entry.at("columns");
        preset.enableRandomSpecialPieces = entry.at("enableRandomSpecialPieces");
        preset.randomSpecialPieceInterval = entry.at("randomSpecialPieceInterval");
    }
    return presets;
}

}  // namespace

std::vector<PuzzleSettings> LoadPuzzlePresets() {
    const Result<std::string> text = ReadResource(kPresetsPath);
    if (!text) {
        LogError("[PuzzleSettings] {}", text.Error().message);
        return {};
    }
    try {
        return ReadPresets(nlohmann::json::parse(*text));
    } catch (const std::exception& error) {
        LogError("[PuzzleSettings] {} is damaged: {}", kPresetsPath, error.what());
        return {};
    }
}

}  // namespace mosaria
