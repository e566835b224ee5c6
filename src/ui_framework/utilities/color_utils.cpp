#include "ui_framework/utilities/color_utils.h"

#include <charconv>

namespace mosaria {

Color ColorUtils::ParseHexColor(std::string_view hex, float alpha) {
    if (hex.starts_with('#')) hex.remove_prefix(1);
    const bool isShort = hex.size() == 3 || hex.size() == 4;
    const bool isLong = hex.size() == 6 || hex.size() == 8;
    if (!(isShort || isLong) || hex.find_first_not_of("0123456789abcdefABCDEF") != std::string_view::npos)
        return Color::White();

    const std::string digits =
        isShort ? std::string{hex[0], hex[0], hex[1], hex[1], hex[2], hex[2]} : std::string(hex.substr(0, 6));
    std::uint32_t rgb = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), rgb, 16);
    return Color::Rgb(rgb, Clamp01(alpha));
}

}  // namespace mosaria
