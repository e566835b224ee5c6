#pragma once

#include "platform/core/maths.h"

namespace mosaria {

/// A diagonal of seven inches or more; an unknown density (0) counts as a phone.
bool IsTabletScreen(Vec2 pixelSize, float dpi);

class FitUtils {
public:
    static bool IsTablet();
    /// Sets PicCount for the present screen.
    static void ChackPhoneType();
    /// Pictures per row in lists and grids: 2 until ChackPhoneType finds a tablet, then 3.
    static int PicCount();
};

}  // namespace mosaria
