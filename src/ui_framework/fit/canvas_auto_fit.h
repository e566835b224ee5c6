#pragma once

#include "platform/scene/node.h"

namespace mosaria {

/// Beside a Canvas: has it match the width of a screen that is narrower than its reference, and else the height.
class CanvasAutoFit : public Component {
private:
    void OnCreated() override;
    void Fit();
    Routine ReportSize();
};

}  // namespace mosaria
