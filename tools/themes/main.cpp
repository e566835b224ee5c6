// Paints the game screen's themes: a background, a bar and a swatch for each, into the folder that is given.

#include <algorithm>
#include <cstdio>

#include <fmt/core.h>

#include "platform/io/bitmap.h"
#include "platform/io/files.h"
#include "surfaces.h"

namespace mosaria {
namespace {

struct Theme {
    Surface surface;
    std::uint32_t table;
    std::uint32_t bar;
};

// A theme's place in this table is the number in its file names, starting with Frame0.jpg, so
// reordering the rows renumbers the pictures.
constexpr Theme kThemes[] = {{Plain, 0xF7F7F7, 0xFFFFFF}, {Plain, 0xCAE3D2, 0xE1F0E5},  {Plain, 0xD6CDE7, 0xE7E1F2},
                             {Oak, 0xA47F52, 0x7F623F},   {Walnut, 0x784E31, 0x573723}, {Linen, 0xCDBBA2, 0xE2D2B9},
                             {Felt, 0x365679, 0x29435F},  {Felt, 0x75952B, 0x5A761C},   {Slate, 0x2E2F33, 0x1B1B1E}};

struct Canvas {
    Vec2i size;
    /// How much darker the corners are.
    float vignette = 0;
    // Swaps the coordinates given to the surface, so that planks, which run along y, lie along the
    // picture's width.
    bool isGrainAcross = false;
};

constexpr Canvas kBackground{.size = {1152, 2048}, .vignette = 0.16f};
constexpr Canvas kBar{.size = {1152, 460}, .isGrainAcross = true};
constexpr Canvas kSwatch{.size = {160, 160}, .isGrainAcross = true};
// Plain has the same brightness everywhere and this canvas has no vignette, so a small patch holds
// all there is to show.
constexpr Canvas kPlainPatch{.size = {16, 16}};
/// Keeps a plank's seam off the edge of a picture.
constexpr float kSeamClearance = 4;
constexpr int kJpegQuality = 90;

Bitmap Paint(Surface surface, std::uint32_t rgb, const Canvas& canvas) {
    const Color color = Color::Rgb(rgb);
    Bitmap bitmap = Bitmap::Filled(canvas.size, color);
    std::uint8_t* pixel = bitmap.pixels.data();
    for (int y = 0; y < canvas.size.y; ++y) {
        for (int x = 0; x < canvas.size.x; ++x, pixel += 4) {
            const Vec2 fromCentre = Vec2(x, y) / Vec2(canvas.size) - 0.5f;
            // The squared distance from the centre is 0.5 in a corner, so a vignette of 0.16
            // leaves 0.84 of the light there, and 0.92 at the middle of an edge.
            const float light = (canvas.isGrainAcross ? surface(y + kSeamClearance, x) : surface(x, y)) *
                                (1 - 2 * canvas.vignette * glm::dot(fromCentre, fromCentre));
            const float channels[] = {color.r, color.g, color.b};
            // Only three of a pixel's four bytes are written; the fourth stays as Filled left it.
            // Without the clamp, a full channel under a light of 1.04 would come to 265 and wrap
            // round to 9 as a byte.
            for (int i = 0; i < 3; ++i)
                pixel[i] = static_cast<std::uint8_t>(std::lround(Clamp01(channels[i] * light) * 255));
        }
    }
    return bitmap;
}

bool Write(const std::filesystem::path& folder, int index, const Bitmap& bitmap) {
    const std::filesystem::path file = folder / fmt::format("Frame{}.jpg", index);
    const auto bytes = EncodeJpeg(bitmap, kJpegQuality);
    if (bytes && WriteFile(file, *bytes)) return true;
    fmt::print(stderr, "Could not write {}\n", file.string());
    return false;
}

bool WriteTheme(const std::filesystem::path& folder, int index) {
    const auto& [surface, table, bar] = kThemes[index];
    // A plain background is drawn as a colour, which costs less than any picture.
    const bool isPlain = surface == Plain;
    // The first picture that fails ends the chain, and main then stops with 1. The background and
    // the swatch share the table's colour, while the bar has its own.
    return (isPlain || Write(folder / "bg", index, Paint(surface, table, kBackground))) &&
           Write(folder / "barbg", index, Paint(surface, bar, isPlain ? kPlainPatch : kBar)) &&
           Write(folder / "swatch", index, Paint(surface, table, isPlain ? kPlainPatch : kSwatch));
}

}  // namespace
}  // namespace mosaria

int main(int argc, char** argv) {
    // Wrong usage ends with 2, which tells it apart from a picture that could not be written.
    if (argc != 2) {
        std::fputs("Usage: mosaria-themes FOLDER\n", stderr);
        return 2;
    }
    for (int index = 0; index < std::ssize(mosaria::kThemes); ++index)
        if (!mosaria::WriteTheme(argv[1], index)) return 1;
}
