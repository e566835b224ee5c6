/*
 * Tells tablets from phones by the screen's diagonal in inches and keeps the resulting column
 * count. The count is stored, not worked out on reading, so it changes only when ChackPhoneType
 * runs.
 */
#include "ui_framework/fit/fit_utils.h"

#include "platform/core/run_state.h"
#include "platform/device/screen.h"

namespace mosaria {

namespace {

constexpr float kTabletInches = 7;
constexpr int kPhoneColumns = 2;
constexpr int kTabletColumns = 3;

struct PictureColumns {
    int count = kPhoneColumns;
};

}  // namespace

bool IsTabletScreen(Vec2 pixelSize, float dpi) {
    // 1536x2048 pixels at 264 dpi make 2560 / 264, about 9.7 inches: a tablet. Testing the density
    // first avoids a division by zero.
    return dpi > 0 && glm::length(pixelSize / dpi) >= kTabletInches;
}

bool FitUtils::IsTablet() {
    return IsTabletScreen(Screen::Current().Size(), Screen::Current().Dpi());
}

void FitUtils::ChackPhoneType() {
    PerRun<PictureColumns>().count = IsTablet() ? kTabletColumns : kPhoneColumns;
}

int FitUtils::PicCount() {
    return PerRun<PictureColumns>().count;
}

}  // namespace mosaria
