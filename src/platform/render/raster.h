#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/render/texture.h"

namespace mosaria {

/// No text or drawing is rasterised with a longer side; beyond it, it is stretched.
inline constexpr float kMaxRasterSide = 4096;

/// The pixels that a graphic last made of its text or drawing.
struct Raster {
    TexturePtr texture;
    /// Pixels for each unit of the original; 0 before the first rasterising.
    float density = 0;

    /// The density to rasterise at in order to show it at `wanted`, or none when the present pixels will do. At rest
    /// only the exact density does. While it is being scaled they are stretched, and renewed in large steps.
    std::optional<float> DensityToRenewAt(float wanted, bool isAtRest) const;
};

/// The texture of what `draw` makes, shared under `key` for as long as it is among the recently used.
TexturePtr CachedRaster(std::string key, const std::function<Bitmap()>& draw);

}  // namespace mosaria
