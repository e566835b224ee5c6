/*
 * Decides when a graphic's pixels are too coarse or too fine to go on being stretched, and shares
 * finished rasters by key within a budget for the run.
 */
#include "platform/render/raster.h"

#include "platform/core/run_state.h"
#include "platform/render/recent_cache.h"

namespace mosaria {
namespace {

constexpr float kDensityTolerance = 1e-3f;
constexpr float kLeastStretch = 0.5f;
constexpr float kMostStretch = 1.2f;
constexpr float kRoomToGrow = 1.4f;

constexpr std::size_t kCacheBytes = 24 << 20;
constexpr std::size_t kBytesPerEntry = 4096;

struct RasterCache : RecentCache<TexturePtr> {
    RasterCache() : RecentCache(kCacheBytes) {}
};

}  // namespace

// At density 2 and while scaling, a wanted 2.2 is stretched, 2.5 is renewed at 3.5 to leave room
// to grow, and 0.9 is renewed at 0.9.
std::optional<float> Raster::DensityToRenewAt(float wanted, bool isAtRest) const {
    if (density == 0) return wanted;
    const float stretch = wanted / density;
    if (isAtRest) return std::abs(stretch - 1) > kDensityTolerance ? std::optional(wanted) : std::nullopt;
    if (stretch > kMostStretch) return wanted * kRoomToGrow;
    if (stretch < kLeastStretch) return wanted;
    return std::nullopt;
}

TexturePtr CachedRaster(std::string key, const std::function<Bitmap()>& draw) {
    auto& cache = PerRun<RasterCache>();
    if (const TexturePtr* known = cache.Find(key)) return *known;
    const Bitmap bitmap = draw();
    // An empty bitmap is kept as null, so it is not drawn again, and the fixed cost makes even
    // such entries use up the budget.
    return cache.Add(std::move(key), bitmap.pixels.empty() ? nullptr : Texture::FromBitmap(bitmap),
                     bitmap.pixels.size() + kBytesPerEntry);
}

}  // namespace mosaria
