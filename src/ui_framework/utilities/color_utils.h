#pragma once

#include <string_view>

#include "platform/core/maths.h"

namespace mosaria {

class ColorUtils {
public:
    /// Reads 3, 4, 6 or 8 hexadecimal digits, with or without a "#"; `alpha` replaces any in the text. Anything else
    /// gives opaque white.
    static Color ParseHexColor(std::string_view hex, float alpha = 1);
};

}  // namespace mosaria
