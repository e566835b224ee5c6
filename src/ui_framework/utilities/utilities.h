#pragma once

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <numeric>
#include <optional>
#include <string>
#include <vector>

#include "platform/render/texture.h"
#include "platform/scene/node.h"

namespace mosaria {

class Canvas;
class Graphic;
class GridLayout;
class JsonValue;

/// Milliseconds before a picture cell starts to load and before it shows.
struct CellDelays {
    int load = 0;
    int show = 0;
    bool operator==(const CellDelays&) const = default;
};

/// Small general helpers.
class Utilities {
public:
    /// Staggers the cells of a grid; much less when the picture is in the cache already.
    static CellDelays CalculateDelay(bool isCacheTexture, int itemCountPerRow, int rowIndex, int columnIndex);
    static int CalculateDelay(bool isCacheTexture, int columnIndex);

    // Scene

    /// The nearest at or above the node, or null.
    static Canvas* GetCanvas(const Node& node);
    static void DestroyAllChildren(Node& node) { node.DestroyChildren(); }
    /// The anchored position at which `to` would lie on `from`.
    static Vec2 SwitchToRectTransform(const Node& from, const Node& to);
    static void SetAlpha(Graphic& graphic, float alpha);
    /// Makes `cells` (columns, rows) fill the grid's node.
    static void SetGridCellSize(GridLayout& grid, Vec2i cells);
    static TexturePtr CreateTexture(Vec2i size, Color color);

    // Screen, pointer and time

    static float WorldWidth();
    static float WorldHeight();
    /// Pixels per unit of the reference canvas.
    static float XScale();
    static float YScale();
    /// Of the first finger; (0, 0) without one.
    static Vec2 MousePosition();
    static bool MouseDown();
    static bool MouseUp();
    static bool MouseNone();
    static double SystemTimeInMilliseconds();

    // Numbers

    static float EaseOut(float t);
    static float EaseIn(float t);
    static int GCD(int a, int b) { return std::gcd(a, b); }
    static Vec2 Rotate(Vec2 v, float degrees) { return Rotated(v, degrees); }

    // Lists

    template <class T, class Function>
    static auto Map(const std::vector<T>& list, Function function) {
        std::vector<std::invoke_result_t<Function&, const T&>> mapped;
        std::ranges::transform(list, std::back_inserter(mapped), function);
        return mapped;
    }
    template <class T, class Predicate>
    static std::vector<T> Filter(std::vector<T> list, Predicate keeps) {
        std::erase_if(list, std::not_fn(keeps));
        return list;
    }
    template <class T>
    static void SwapValue(T& a, T& b) {
        std::swap(a, b);
    }
    template <class T>
    static bool CompareLists(const std::vector<T>& a, const std::vector<T>& b) {
        return a == b;
    }
    static void PrintList(const std::vector<std::string>& list);

    // Texts and files

    static char CharToLower(char c);
    /// As "mm:ss".
    static std::string FormatTimer(int seconds);
    static std::string ConvertToJsonString(const JsonValue& value);
    static std::vector<std::vector<std::string>> ParseCSVFile(const std::string& contents, char delimiter);
    static std::string CalculateMD5Hash(std::string_view text);
    /// An exclusive-or with the key: it obscures, and protects nothing.
    static std::string EncryptDecrypt(std::string text, int key);
    static std::vector<std::filesystem::path> GetFilesRecursively(const std::filesystem::path& folder);
    static std::optional<std::filesystem::path> FindFile(std::string_view fileName,
                                                         const std::filesystem::path& folder);
};

}  // namespace mosaria
