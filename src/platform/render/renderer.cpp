#include "platform/render/renderer.h"

#include <chrono>

#include "platform/core/changes.h"
#include "platform/core/run_state.h"
#include "platform/device/screen.h"
#include "platform/render/draw_list.h"
#include "platform/render/painter.h"

namespace mosaria {
namespace {

float Area(const Rect& rect) {
    return rect.width * rect.height;
}

}  // namespace

Renderer::Renderer() : list_(std::make_unique<DrawList>()), painter_(std::make_unique<Painter>(*list_)) {}

Renderer::~Renderer() = default;

Renderer& Renderer::Current() {
    return PerRun<Renderer>();
}

std::vector<Rect> Renderer::DrawToWindow(const Node& root) {
    return Draw(root, nullptr, false, window_);
}

void Renderer::ForgetWindow() {
    window_ = {};
}

void Renderer::Rehearse(const Node& root) {
    KeptFrame none;
    Draw(root, nullptr, true, none);
    Gpu::Current().Finish();
    ForgetWindow();
}

void Renderer::DrawOffscreen(const Node& root) {
    Draw(root, &OffscreenBuffer(), false, offscreenFrame_);
    Gpu::Current().Finish();
}

Bitmap Renderer::Capture(const Node& root) {
    Draw(root, &OffscreenBuffer(), true, offscreenFrame_);
    return Gpu::Current().Read(*offscreen_);
}

Bitmap Renderer::ReadOffscreen() {
    return Gpu::Current().Read(OffscreenBuffer());
}

Bitmap Renderer::DrawLastFrameWhole() {
    const Vec2i size = OffscreenBuffer().Size();
    if (!wholeFrame_ || wholeFrame_->Size() != size) wholeFrame_ = Texture::Target(size, PixelFormat::RGBA8);
    Gpu& gpu = Gpu::Current();
    gpu.BeginTarget(*wholeFrame_, Rect::FromCorners({0, 0}, size));
    list_->Prepare();
    list_->Submit(gpu);
    return gpu.Read(*wholeFrame_);
}

std::vector<Rect> Renderer::Draw(const Node& root, Texture* target, bool isStill, KeptFrame& kept) {
    const auto start = std::chrono::steady_clock::now();
    if (!painter_->PaintTree(root, isStill)) MarkChanged();
    list_->Optimise();

    const Vec2i size = Screen::Current().PixelSize();
    const Rect screen = Rect::FromCorners({0, 0}, size);
    std::vector<Rect> region =
        kept.size == size ? RegionToRedraw(ChangedAreas(kept.drawn, list_->Drawn()), screen) : std::vector{screen};
    kept.drawn.assign(list_->Drawn().begin(), list_->Drawn().end());
    kept.size = size;
    if (!region.empty()) list_->Prepare(region);
    lastFrame_ = {.preparationSeconds =
                      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count()};
    if (region.empty()) return region;

    for (const Rect& part : region) lastFrame_.drawnShare += Area(part) / Area(screen);
    Gpu& gpu = Gpu::Current();
    if (target)
        gpu.BeginTarget(*target, screen);
    else
        gpu.BeginWindow(size, screen);
    lastFrame_.drawCalls = list_->Submit(gpu);
    return region;
}

Texture& Renderer::OffscreenBuffer() {
    const Vec2i size = Screen::Current().PixelSize();
    if (!offscreen_ || offscreen_->Size() != size) offscreen_ = Texture::Target(size, PixelFormat::RGBA8);
    return *offscreen_;
}

}  // namespace mosaria
