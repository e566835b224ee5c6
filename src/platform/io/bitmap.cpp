/*
 * Makes, reads, crops and resizes pictures of four bytes per pixel, stored row by row from the
 * top. Resizing works along one axis at a time: AxisTaps lists which source pixels feed each
 * output pixel, AddRow blends whole source rows into one row of floats, and NarrowRow resamples
 * that across and turns it back into bytes. In between, colours are multiplied by alpha.
 */
#include "platform/io/bitmap.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include "platform/core/jobs.h"

namespace mosaria {
namespace {

constexpr std::size_t kChannels = 4;
constexpr int kRowsPerJob = 32;

// In a picture 10 wide, column 3 of row 2 is pixel 23 and starts at byte 92. Widening y first
// keeps a large picture from overflowing int. With x at 0 and y at the height it gives the size of
// the whole buffer.
std::size_t Offset(Vec2i size, int x, int y) {
    return (static_cast<std::size_t>(y) * size.x + x) * kChannels;
}

Bitmap Blank(Vec2i size) {
    size = glm::max(size, 0);
    return {size, std::vector<std::uint8_t>(Offset(size, 0, size.y))};
}

std::uint8_t ToByte(float level) {
    // NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative, and lround would be a call for every channel.
    return static_cast<std::uint8_t>(std::clamp(level, 0.0f, 255.0f) + 0.5f);
}

/// The Catmull-Rom kernel, which keeps detail crisp with little ringing.
constexpr float kKernelRadius = 2;
// The weight is 1 at the centre and 0 at distances 1 and 2, so a pixel that lands exactly on a
// source pixel keeps its value. In between it falls to 0.5625 at 0.5 and dips to -0.0625 at 1.5,
// which is why sums can leave the range of a byte.
float Kernel(float distance) {
    const float x = std::abs(distance);
    if (x < 1) return (1.5f * x - 2.5f) * x * x + 1;
    return x < kKernelRadius ? ((-0.5f * x + 2.5f) * x - 4) * x + 2 : 0;
}

/// The run of source pixels that makes one output pixel along an axis.
struct Taps {
    int first = 0;
    std::vector<float> weights;
};

std::vector<Taps> AxisTaps(int from, int to) {
    const float step = static_cast<float>(from) / static_cast<float>(to);
    // Shrinking stretches the kernel so that every source pixel has a say, while enlarging keeps
    // it at its natural width.
    const float width = std::max(step, 1.0f);
    std::vector<Taps> all(to);
    for (int i = 0; i < to; ++i) {
        // Pixel centres lie at halves. Going from 4 pixels to 2, the first output pixel is centred
        // at 0.5, midway between source pixels 0 and 1, and its taps are cut to 0 through 3.
        const float center = (static_cast<float>(i) + 0.5f) * step - 0.5f;
        Taps& taps = all[i];
        taps.first = std::max(0, static_cast<int>(std::ceil(center - kKernelRadius * width)));
        const int last = std::min(from - 1, static_cast<int>(center + kKernelRadius * width));
        float total = 0;
        for (int at = taps.first; at <= last; ++at)
            total += taps.weights.emplace_back(Kernel((static_cast<float>(at) - center) / width));
        // The weights are scaled to add up to 1, or edges where taps were cut off would come out
        // darker or lighter.
        for (float& weight : taps.weights) weight /= total;
    }
    return all;
}

bool IsOpaque(const Bitmap& bitmap) {
    const std::uint8_t* bytes = bitmap.pixels.data();
    std::uint8_t common = 0xFF;
    // A single alpha below 255 clears a bit that no later pixel can set again.
    for (std::size_t i = 3, count = bitmap.pixels.size(); i < count; i += kChannels) common &= bytes[i];
    return common == 0xFF;
}

/// Colours are weighed by their alpha, so that the colour of invisible pixels does not bleed into edges.
void AddRow(const std::uint8_t* __restrict row, std::size_t count, float weight, bool isOpaque, float* __restrict sum) {
    if (isOpaque) {
        for (std::size_t i = 0; i < count; ++i) sum[i] += weight * static_cast<float>(row[i]);
        return;
    }
    for (std::size_t i = 0; i < count; i += kChannels) {
        const float alpha = weight * static_cast<float>(row[i + 3]);
        // Only the colour is divided by 255, so alpha stays on the byte scale: a red of 200 at
        // alpha 51 adds 40 times the weight.
        for (std::size_t c = 0; c < 3; ++c) sum[i + c] += alpha * (1.0f / 255) * static_cast<float>(row[i + c]);
        sum[i + 3] += alpha;
    }
}

void NarrowRow(const float* row, const std::vector<Taps>& columns, std::uint8_t* out) {
    for (const Taps& taps : columns) {
        float sum[kChannels] = {};
        const float* pixel = row + taps.first * kChannels;
        for (const float weight : taps.weights)
            for (float& channel : sum) channel += weight * *pixel++;
        // Undoes the weighing by alpha: a sum of 40 with alpha 51 gives 200 again. Where no alpha
        // is left the colour becomes 0, which avoids a division by zero.
        const float straighten = sum[3] > 0 ? 255 / sum[3] : 0;
        for (std::size_t c = 0; c < 3; ++c) *out++ = ToByte(sum[c] * straighten);
        *out++ = ToByte(sum[3]);
    }
}

}  // namespace

Bitmap Bitmap::Filled(Vec2i size, Color color) {
    Bitmap bitmap = Blank(size);
    const std::array pixel{ToByte(color.r * 255), ToByte(color.g * 255), ToByte(color.b * 255), ToByte(color.a * 255)};
    for (std::size_t i = 0; i < bitmap.pixels.size(); i += kChannels)
        std::memcpy(&bitmap.pixels[i], pixel.data(), kChannels);
    return bitmap;
}

Color Bitmap::At(int x, int y) const {
    const auto level = [&](int channel) { return static_cast<float>(pixels[Offset(size, x, y) + channel]) / 255; };
    return {level(0), level(1), level(2), level(3)};
}

Bitmap Cropped(const Bitmap& bitmap, Vec2i topLeft, Vec2i size) {
    // The corner is pulled inside first, then the size is cut to what remains: asking for 5
    // columns from column 8 of 10 gives 2.
    topLeft = glm::clamp(topLeft, Vec2i(0), bitmap.size);
    Bitmap part = Blank(glm::min(size, bitmap.size - topLeft));
    for (int y = 0; y < part.size.y; ++y)
        std::copy_n(bitmap.pixels.data() + Offset(bitmap.size, topLeft.x, topLeft.y + y), part.size.x * kChannels,
                    part.pixels.data() + Offset(part.size, 0, y));
    return part;
}

Bitmap Resized(const Bitmap& bitmap, Vec2i size) {
    if (size == bitmap.size) return bitmap;
    Bitmap resized = Blank(size);
    // An empty source gives a transparent picture of the size asked for, and the taps are never
    // worked out for an axis of no pixels.
    if (resized.pixels.empty() || bitmap.pixels.empty()) return resized;

    const std::vector<Taps> columns = AxisTaps(bitmap.size.x, size.x);
    const std::vector<Taps> rows = AxisTaps(bitmap.size.y, size.y);
    const bool isOpaque = IsOpaque(bitmap);
    // Rows are blended first: that pass sees every source pixel, and over whole rows it runs in vector registers.
    ParallelFor((size.y + kRowsPerJob - 1) / kRowsPerJob, [&](int job) {
        // Each job has its own buffer and writes only its own rows, so the jobs need no lock. For
        // 70 rows there are three jobs, and the last does 6.
        std::vector<float> blended(bitmap.size.x * kChannels);
        for (int y = job * kRowsPerJob; y < std::min(size.y, (job + 1) * kRowsPerJob); ++y) {
            std::ranges::fill(blended, 0.0f);
            const std::uint8_t* source = &bitmap.pixels[Offset(bitmap.size, 0, rows[y].first)];
            for (const float weight : rows[y].weights) {
                AddRow(source, blended.size(), weight, isOpaque, blended.data());
                source += blended.size();
            }
            NarrowRow(blended.data(), columns, &resized.pixels[Offset(size, 0, y)]);
        }
    });
    return resized;
}

}  // namespace mosaria
