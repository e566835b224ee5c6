#pragma once

#include <string>

#include "platform/render/material.h"
#include "platform/scene/node.h"

namespace mosaria {

/// Sizes the Image on its node for the screen: the canvas's reference size under a canvas, else the pixel size.
class AdvancedBackgroundController : public Component {
public:
    /// On a screen wider than the picture, the first matches its height and the second its width; on a narrower one
    /// the other way round. The picture keeps its shape in all four.
    enum class FitMode { KeepAspectCrop, KeepAspectFit, Stretch, Center };

    Vec2 originalSize{1920, 1080};
    FitMode fitMode = FitMode::KeepAspectCrop;
    bool autoAdjustOnStart = true;
    bool autoAdjustOnScreenChange = true;
    float minScale = 0.5f;
    float maxScale = 3;
    bool showDebugInfo = false;

    void SetFitMode(FitMode mode);
    void SetOriginalSize(Vec2 size);
    void AdjustBackgroundSize();
    void PreviewInEditor() { AdjustBackgroundSize(); }
    /// Back to the original size.
    void ResetSettings();
    std::string GetDisplayInfo() const;
    void ToggleDebugInfo();

private:
    void OnStart() override;
    void OnFrame(float seconds) override;
    Vec2 ScreenSize() const;
    float ScaleFor(Vec2 screen) const;

    Vec2 lastScreenSize_{0};
};

/// Keeps the uniforms of the blur material of the Image on its node at these values.
class BackgroundBlurController : public Component {
public:
    static constexpr std::string_view kShaderName = "Custom/BackgroundBlur";

    /// In pixels of the picture.
    float blurSize = 3;
    float opacity = 0.8f;
    Color tintColor;

private:
    void OnStart() override;
    void OnFrame(float seconds) override;

    MaterialPtr blurMaterial_;
};

/// Enlarges its node, once, for a screen that has more pixels than the picture.
class BackgroundImageController : public Component {
public:
    Vec2 originalSize{1179, 2556};
    /// Divides the size.
    float office = 1;

private:
    void OnStart() override;
};

}  // namespace mosaria
