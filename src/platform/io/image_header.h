#pragma once

#include <cstdint>
#include <string_view>

#include "platform/core/result.h"

namespace mosaria {

enum class ImageFormat { Png, Jpeg, WebP };

struct ImageHeader {
    ImageFormat format = ImageFormat::Png;
    std::int64_t width = 0;
    std::int64_t height = 0;
};

/// What an image file claims to be, without decoding it. Other bytes, a file that stops before its end and absurd
/// dimensions are failures: decoders would paint the missing part grey, and allocate whatever is claimed.
Result<ImageHeader> ReadImageHeader(std::string_view bytes);

}  // namespace mosaria
