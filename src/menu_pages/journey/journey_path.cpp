/*
 * Tints the road in pairs: one method colours both edge images, the other both surfaces, so the
 * two bends always match.
 */
#include "menu_pages/journey/journey_path.h"

#include "platform/ui/image.h"
#include "ui_framework/utilities/color_utils.h"

namespace mosaria {

void JourneyPath::SetLineColor(std::string_view hex) {
    for (Image* line : {line1, line2}) line->SetColor(ColorUtils::ParseHexColor(hex));
}

void JourneyPath::SetPathColor(std::string_view hex) {
    for (Image* path : {path1, path2}) path->SetColor(ColorUtils::ParseHexColor(hex));
}

}  // namespace mosaria
