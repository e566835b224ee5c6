#pragma once

#include "platform/ui/graphic.h"

namespace mosaria {

/// A smooth arc with round ends, along the inside of the largest circle in its node. It runs clockwise from the top.
class ProgressRing : public Graphic {
public:
    ProgressRing(Color color, float lineWidth);

    /// The share of the circle that is drawn; kept within 0 and 1.
    float Fill() const { return fill_; }
    void SetFill(float amount);

    void Paint(Painter& painter) override;

private:
    float lineWidth_;
    float fill_ = 1;
};

}  // namespace mosaria
