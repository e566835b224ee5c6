#pragma once

#include "platform/ui/image.h"

namespace mosaria {

/// Brightens an image further in every frame, until its channels are full.
class OverExposureEffect : public Component {
public:
    Handle<Image> targetImage;
    float exposureFactor = 1.5f;

private:
    void OnFrame(float) override {
        if (!targetImage) return;
        const Color color = targetImage->GetColor();
        const auto expose = [this](float channel) { return Clamp01(channel * exposureFactor); };
        targetImage->SetColor({expose(color.r), expose(color.g), expose(color.b), color.a});
    }
};

}  // namespace mosaria
