/*
 * Sizes background pictures for the screen and feeds a blur material its values. The advanced
 * controller works out one scale for both axes, limits it and writes the node's size; this happens
 * on start, after a setter call and when the screen size differs from the one it last noted. The
 * blur controller works only if OnStart found a material with the right shader. The last
 * controller sizes its node on start and does not follow later changes.
 */
#include "ui_framework/fit/background_controllers.h"

#include "platform/core/log.h"
#include "platform/device/screen.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"

namespace mosaria {

namespace {

// Indexed by the enum's value, so the order must match FitMode.
constexpr std::string_view kFitModeNames[] = {"KeepAspectCrop", "KeepAspectFit", "Stretch", "Center"};

std::string_view NameOf(AdvancedBackgroundController::FitMode mode) {
    return kFitModeNames[static_cast<int>(mode)];
}

float Larger(Vec2 v) {
    return std::max(v.x, v.y);
}

}  // namespace

void AdvancedBackgroundController::OnStart() {
    auto* image = GetNode().Get<Image>();
    if (!image) {
        LogError("BackgroundImageController: 未找到Image组件！");
        return;
    }
    image->SetFit(Image::Fit::Contain);
    if (autoAdjustOnStart) AdjustBackgroundSize();
    lastScreenSize_ = ScreenSize();
}

void AdvancedBackgroundController::OnFrame(float) {
    // While the option is off the noted size is left alone, so turning it on later catches up with
    // a change made meanwhile.
    if (!autoAdjustOnScreenChange || ScreenSize() == lastScreenSize_) return;
    lastScreenSize_ = ScreenSize();
    AdjustBackgroundSize();
}

void AdvancedBackgroundController::SetFitMode(FitMode mode) {
    fitMode = mode;
    AdjustBackgroundSize();
}

void AdvancedBackgroundController::SetOriginalSize(Vec2 size) {
    originalSize = size;
    AdjustBackgroundSize();
}

void AdvancedBackgroundController::AdjustBackgroundSize() {
    if (!GetNode().Get<Image>()) return;
    const Vec2 screen = ScreenSize();
    // The limits win over the mode: with the default maximum of 3, a ratio of 4 still enlarges
    // only threefold.
    const float scale = glm::clamp(ScaleFor(screen), minScale, maxScale);
    const Vec2 size = originalSize * scale;
    GetNode().SetSizeDelta(size).SetAnchoredPosition({0, 0});
    if (showDebugInfo)
        LogInfo("背景图调整: 模式={}, 屏幕({}x{}), 背景({}x{}), 缩放={:.2f}, 位置=(0.00, 0.00)", NameOf(fitMode),
                screen.x, screen.y, size.x, size.y, scale);
}

// Mode and limits stay as they are, so the next adjustment sizes the node afresh.
void AdvancedBackgroundController::ResetSettings() {
    GetNode().SetSizeDelta(originalSize).SetAnchoredPosition({0, 0});
}

std::string AdvancedBackgroundController::GetDisplayInfo() const {
    const Vec2 screen = ScreenSize();
    const Vec2 size = GetNode().SizeDelta();
    // The scale is worked back from the node's present size, so right after ResetSettings it reads
    // 1.00.
    return fmt::format("模式: {}\n屏幕: {}x{}\n背景: {}x{}\n缩放: {:.2f}", NameOf(fitMode), screen.x, screen.y, size.x,
                       size.y, Larger(size / originalSize));
}

void AdvancedBackgroundController::ToggleDebugInfo() {
    showDebugInfo = !showDebugInfo;
    LogInfo("调试信息: {}", showDebugInfo ? "开启" : "关闭");
}

Vec2 AdvancedBackgroundController::ScreenSize() const {
    const auto* canvas = GetNode().FindAbove<Canvas>();
    return canvas ? canvas->ReferenceSize() : Screen::Current().Size();
}

// Both sides of originalSize must be nonzero. A 2400x1080 screen over a 1920x1080 picture has the
// ratios 1.25 and 1: KeepAspectCrop returns 1, KeepAspectFit and Stretch return 1.25.
float AdvancedBackgroundController::ScaleFor(Vec2 screen) const {
    const Vec2 ratio = screen / originalSize;
    if (fitMode == FitMode::Center) return 1;
    return fitMode == FitMode::KeepAspectCrop ? std::min(ratio.x, ratio.y) : Larger(ratio);
}

void BackgroundBlurController::OnStart() {
    const auto* image = GetNode().Get<Image>();
    const MaterialPtr material = image ? image->GetMaterial() : nullptr;
    if (material && material->GetShader() && ShaderName(*material->GetShader()) == kShaderName)
        blurMaterial_ = material;
    else
        LogError("Please assign a material with the BackgroundBlur shader!");
}

void BackgroundBlurController::OnFrame(float) {
    if (!blurMaterial_) return;
    // Written every frame, so a changed field takes effect without a call.
    blurMaterial_->SetFloat("_BlurSize", blurSize);
    blurMaterial_->SetFloat("_Opacity", opacity);
    blurMaterial_->SetColor("_TintColor", tintColor);
}

void BackgroundImageController::OnStart() {
    const Vec2 screen = Screen::Current().Size();
    const Vec2 excess = screen - originalSize;
    const Vec2 ratio = screen / originalSize;
    // The side with the larger excess in pixels sets the factor for both, which keeps the shape. A
    // 1290x2796 screen exceeds 1179x2556 by 111 and 240, so the height decides: 2796 / 2556 is
    // about 1.094.
    const float factor = Larger(excess) <= 0 ? 1 : excess.y >= excess.x ? ratio.y : ratio.x;
    GetNode().SetSizeDelta(originalSize * factor / office).SetAnchoredPosition({0, 0});
}

}  // namespace mosaria
