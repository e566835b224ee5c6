#pragma once

#include "platform/core/maths.h"

namespace mosaria {

class Texture;

/// A rectangle with round corners, in its node's space. Image's setters say what the fields mean.
struct Shape {
    Rect rect;
    const Texture* texture = nullptr;
    Rect uv = Rect::Unit();
    Color top;
    Color bottom;
    float cornerRadius = 0;
    float outline = 0;
    float softness = 0;
    float fill = 1;
    /// The texture was made for this size on screen, so fitting the shape to the pixels may move but not resize it.
    bool keepsSize = false;
};

}  // namespace mosaria
