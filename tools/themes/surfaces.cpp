/*
 * Computes the brightness of materials from pixel coordinates alone, so the same point gives the
 * same value on every run. Hash gives random-looking values at whole-number points, Noise blends
 * them smoothly and Clouds layers Noise in three sizes. Planks, Thread and Hairs shape these into
 * wood, weave and fibres, and the public functions choose the proportions and add small deviations
 * to a level near 1.
 */
#include "surfaces.h"

#include <cmath>
#include <cstdint>

namespace mosaria {
namespace {

/// From -1 to 1, and the same for the same point.
float Hash(int x, int y) {
    std::uint32_t bits = static_cast<std::uint32_t>(x) * 0x9E3779B1u ^ static_cast<std::uint32_t>(y) * 0x85EBCA77u;
    bits = (bits ^ bits >> 15) * 0x2C1B3C6Du;
    bits = (bits ^ bits >> 13) * 0x297A2D39u;
    // The top 24 bits fit a float exactly; divided by 2^23 they run from 0 to just under 2, hence
    // -1 to just under 1.
    return static_cast<float>(bits >> 8) / (1 << 23) - 1;
}

int Floor(float value) {
    // A bare cast rounds towards zero, which would put -0.5 and 0.5 in the same cell; shifted and
    // turned coordinates do go below zero.
    return static_cast<int>(std::floor(value));
}

float Blend(float a, float b, float t) {
    // The curve is flat at both ends, so neighbouring cells of noise meet without a crease.
    return a + (b - a) * t * t * (3 - 2 * t);
}

/// Smooth, with features `width` by `height` pixels large.
float Noise(float x, float y, float width, float height) {
    const float u = x / width, v = y / height;
    const int column = Floor(u), row = Floor(v);
    return Blend(Blend(Hash(column, row), Hash(column + 1, row), u - column),
                 Blend(Hash(column, row + 1), Hash(column + 1, row + 1), u - column), v - row);
}

/// Three sizes of noise together.
float Clouds(float x, float y, float width, float height) {
    // The weights add up to 1, which keeps the sum within the range of a single Noise. The offsets
    // keep the three grids from lining up.
    return 0.6f * Noise(x, y, width, height) + 0.28f * Noise(x + 911, y + 377, width / 2.3f, height / 2.3f) +
           0.12f * Noise(x + 173, y + 719, width / 5.1f, height / 5.1f);
}

struct Timber {
    float plankWidth;
    /// Pixels between two growth rings, and how many rings the grain wanders across.
    float ringWidth;
    float wander;
    float ringDepth;
};

float Planks(float x, float y, const Timber& timber) {
    const int plank = Floor(x / timber.plankWidth);
    const float across = x - plank * timber.plankWidth;
    // Each plank is cut from another part of the trunk.
    const float u = x + 5000 * Hash(plank, 1), v = y + 5000 * Hash(plank, 2);

    const float rings = u / timber.ringWidth + timber.wander * Clouds(u, v, 150, 1300) + 0.12f * Noise(u, v, 5, 26);
    const float season = rings - std::floor(rings);
    // Darkness climbs slowly to 1 at 0.8 of a ring, then drops to 0 at its end: 0.4 gives 0.125,
    // and 0.9 gives 0.5.
    const float lateWood = season < 0.8f ? std::pow(season / 0.8f, 3.0f) : (1 - season) / 0.2f;
    const float fibres = 0.045f * Noise(u, v, 1.6f, 70) + 0.04f * Clouds(u, v, 16, 520);
    const float pores = Noise(u, v, 1.4f, 13) > 0.72f ? -0.06f : 0;
    const float tone = 1.04f + 0.05f * Hash(plank, 3) + 0.06f * Noise(u, v, 130, 800);

    // Distances are in pixels, so the dark seam is equally wide on any plank: sharp at the near
    // edge, fainter and softer at the far one.
    const float seam = -0.38f * std::exp(-across / 1.5f) - 0.14f * std::exp((across - timber.plankWidth) / 2.5f);
    const float litEdge = 0.07f * std::exp(-std::abs(across - 5) / 2);
    return tone - timber.ringDepth * lateWood * (0.75f + 0.4f * Noise(u, v, 60, 400)) + fibres + pores + seam + litEdge;
}

/// One thread of a weave: round across its width, and uneven along its length.
float Thread(float across, float along, float pitch) {
    const int thread = Floor(across / pitch);
    // Half a sine wave averages about 0.64, which the next line takes off so that the weave does
    // not shift the overall brightness.
    const float roundness = std::sin((across / pitch - thread) * 3.14159f);
    return 0.09f * (roundness - 0.64f) + 0.018f * Hash(thread, 7) + 0.05f * Noise(thread * 37.0f, along, 1, 70);
}

/// Short hairs that lie in one direction, given by its cosine and sine.
float Hairs(float x, float y, float cosine, float sine) {
    const float hair = Noise(x * cosine + y * sine, y * cosine - x * sine, 1.3f, 8);
    // Cubing keeps the sign but shrinks weak values, 0.5 to 0.125, so that only the strongest
    // hairs stand out.
    return hair * hair * hair;
}

}  // namespace

float Plain(float, float) {
    return 1;
}

float Oak(float x, float y) {
    return Planks(x, y, {.plankWidth = 288, .ringWidth = 30, .wander = 4.5f, .ringDepth = 0.15f});
}

float Walnut(float x, float y) {
    // The shift is nine and a half planks of 384, so x = 0 falls in the middle of a plank, away
    // from its seams.
    return Planks(x + 3648, y, {.plankWidth = 384, .ringWidth = 24, .wander = 8, .ringDepth = 0.2f});
}

float Linen(float x, float y) {
    constexpr float kPitch = 5;
    const float u = x + 1.6f * Noise(x, y, 50, 34), v = y + 1.6f * Noise(x + 400, y, 34, 50);
    // Moving the weft by 1000 whole threads gives it other random values than the warp without
    // shifting its threads.
    const float warp = Thread(u, v, kPitch), weft = Thread(v + 1000 * kPitch, u, kPitch);
    // Threads alternate like a chessboard. Negative odd sums leave -1, which the comparison with 0
    // still tells from even ones.
    const bool isWarpOnTop = (Floor(u / kPitch) + Floor(v / kPitch)) % 2 == 0;
    return 1 + (isWarpOnTop ? warp + 0.4f * weft : weft + 0.4f * warp) + 0.012f * Clouds(x, y, 200, 200);
}

float Felt(float x, float y) {
    // The three directions lie about 60 degrees apart, so the hairs show no common grain.
    const float hairs = Hairs(x, y, 0.97f, 0.26f) + Hairs(x, y, 0.26f, 0.97f) + Hairs(x, y, -0.71f, 0.71f);
    return 1 + 0.06f * hairs + 0.04f * Noise(x, y, 1.7f, 1.7f) + 0.022f * Clouds(x, y, 22, 22) +
           0.02f * Clouds(x, y, 260, 260);
}

float Slate(float x, float y) {
    // The share of y slants the layers, and the inner clouds bend them by up to 60 pixels.
    const float layers = Clouds(x + 0.6f * y + 60 * Clouds(x, y, 110, 110), y, 130, 480);
    return 1 + 0.09f * layers + 0.04f * Clouds(x, y, 12, 16) + 0.05f * Noise(x, y, 1.5f, 1.5f);
}

}  // namespace mosaria
