#include "platform/render/renderer.h"

#include <chrono>

#include "platform/core/changes.h"
#include "platform/core/run_state.h"
#include "platform/device/screen.h"
#include "platform/render/draw_list.h"
#include "platform/render/painter.h"

namespace mosaria {

Renderer::Renderer() : list_(std::make_unique<DrawList>()), painter_(std::make_unique<Painter>(*list_)) {}

Renderer::~Renderer() = default;

Renderer& Renderer::Current() {
    return PerRun<Renderer>();
}

void Renderer::DrawToWindow(const Node& root) {
    Draw(root, nullptr, false);
}

void Renderer::DrawOffscreen(const Node& root) {
    Draw(root, &OffscreenBuffer(), false);
    Gpu::Current().Finish();
}

Bitmap Renderer::Capture(const Node& root) {
    Draw(root, &OffscreenBuffer(), true);
    return Gpu::Current().Read(*offscreen_);
}

void Renderer::Draw(const Node& root, Texture* target, bool isStill) {
    const auto start = std::chrono::steady_clock::now();
    if (!painter_->PaintTree(root, isStill)) MarkChanged();
    list_->Optimise();
    lastFrame_.preparationSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    Gpu& gpu = Gpu::Current();
    const Vec2i size = Screen::Current().PixelSize();
    const Rect view = Rect::FromCorners({0, 0}, size);
    if (target)
        gpu.BeginTarget(*target, view);
    else
        gpu.BeginWindow(size, view);
    lastFrame_.drawCalls = list_->Submit(gpu);
}

Texture& Renderer::OffscreenBuffer() {
    const Vec2i size = Screen::Current().PixelSize();
    if (!offscreen_ || offscreen_->Size() != size) offscreen_ = Texture::Target(size, PixelFormat::RGBA8);
    return *offscreen_;
}

}  // namespace mosaria
