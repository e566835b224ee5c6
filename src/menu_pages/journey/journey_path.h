#pragma once

#include <string_view>

#include "platform/scene/component.h"

namespace mosaria {

class Image;

/// The stretch of road under four steps: two bends, each an edge (the line) under a surface (the path).
class JourneyPath : public Component {
public:
    Image* line1 = nullptr;
    Image* line2 = nullptr;
    Image* path1 = nullptr;
    Image* path2 = nullptr;

    void SetLineColor(std::string_view hex);
    void SetPathColor(std::string_view hex);
};

}  // namespace mosaria
