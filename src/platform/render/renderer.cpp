/*
 * Draws the tree into a kept texture and redraws only where it differs from the last frame. Draw
 * serves frames, captures and rehearsals alike: it paints the tree into the list, compares the
 * items with the kept ones, and submits the region that changed. The kept items must describe what
 * the frame texture holds, or stale pixels would remain.
 */
#include "platform/render/renderer.h"

#include <chrono>

#include "platform/core/changes.h"
#include "platform/core/run_state.h"
#include "platform/device/screen.h"
#include "platform/render/draw_list.h"
#include "platform/render/painter.h"

namespace mosaria {

// The painter holds a reference to the list, so the list is declared first, made first and
// destroyed last.
Renderer::Renderer() : list_(std::make_unique<DrawList>()), painter_(std::make_unique<Painter>(*list_)) {}

// Defined here because the unique pointers need the complete types of list and painter to delete
// them.
Renderer::~Renderer() = default;

Renderer& Renderer::Current() {
    return PerRun<Renderer>();
}

std::vector<Rect> Renderer::DrawFrame(const Node& root) {
    return Draw(root, false, kept_);
}

void Renderer::DrawOffscreen(const Node& root) {
    Draw(root, false, kept_);
    Gpu::Current().Finish();
}

void Renderer::CopyToWindow(std::span<const Rect> rects) {
    if (frame_) Gpu::Current().CopyToWindow(*frame_, rects);
}

void Renderer::Rehearse(const Node& root) {
    // An empty record has size 0, which does not match the screen, so the whole tree is drawn.
    KeptFrame none;
    Draw(root, true, none);
    Gpu::Current().Finish();
    // What the list holds goes with the rehearsal's tree.
    list_->Reset(Rect());
    // The rehearsal has overwritten the frame, so the old record no longer describes it.
    kept_ = {};
}

Bitmap Renderer::Capture(const Node& root) {
    Draw(root, true, kept_);
    return Gpu::Current().Read(*frame_);
}

Bitmap Renderer::ReadFrame() {
    return Gpu::Current().Read(Frame());
}

// Submits the list that the last Draw left, so what its items point to must still be alive.
Bitmap Renderer::DrawLastFrameWhole() {
    const Vec2i size = Frame().Size();
    if (!wholeFrame_ || wholeFrame_->Size() != size) wholeFrame_ = Texture::Target(size, PixelFormat::RGBA8);
    Gpu& gpu = Gpu::Current();
    gpu.BeginTarget(*wholeFrame_, Rect::FromCorners({0, 0}, size));
    list_->Prepare();
    list_->Submit(gpu);
    return gpu.Read(*wholeFrame_);
}

std::vector<Rect> Renderer::Draw(const Node& root, bool isStill, KeptFrame& kept) {
    const auto start = std::chrono::steady_clock::now();
    if (!painter_->PaintTree(root, isStill)) MarkChanged();
    list_->Optimise();

    const Vec2i size = Screen::Current().PixelSize();
    const Rect screen = Rect::FromCorners({0, 0}, size);
    std::vector<Rect> region =
        kept.size == size ? RegionToRedraw(ChangedAreas(kept.drawn, list_->Drawn()), screen) : std::vector{screen};
    // Replaced only after the comparison, which needs the old items.
    kept.drawn.assign(list_->Drawn().begin(), list_->Drawn().end());
    kept.size = size;
    if (!region.empty()) list_->Prepare(region);
    // This also resets the draw calls and the share to 0, which stand when nothing is redrawn.
    lastFrame_ = {.preparationSeconds =
                      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count()};
    if (region.empty()) return region;

    // A part of 960 x 540 on a screen of 1920 x 1080 adds 0.25.
    for (const Rect& part : region) lastFrame_.drawnShare += part.Area() / screen.Area();
    Gpu& gpu = Gpu::Current();
    gpu.BeginTarget(Frame(), screen);
    lastFrame_.drawCalls = list_->Submit(gpu);
    return region;
}

// A new size brings a new texture; Draw fills it whole, since the kept size differs too.
Texture& Renderer::Frame() {
    const Vec2i size = Screen::Current().PixelSize();
    if (!frame_ || frame_->Size() != size) frame_ = Texture::Target(size, PixelFormat::RGBA8);
    return *frame_;
}

}  // namespace mosaria
