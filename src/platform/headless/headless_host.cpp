#include "platform/headless/headless_host.h"

#include <cmath>
#include <thread>

#include "platform/core/changes.h"
#include "platform/core/log.h"
#include "platform/core/run_state.h"
#include "platform/desktop/gl_window.h"
#include "platform/device/screen.h"
#include "platform/device/touches.h"
#include "platform/headless/recording_audio.h"
#include "platform/headless/recording_device.h"
#include "platform/render/renderer.h"
#include "platform/scene/stage.h"

namespace mosaria {
namespace {

using namespace std::chrono_literals;

constexpr auto kPollInterval = 100us;
constexpr double kRestBeforeLifting = 0.4;

// Rounds to the nearest frame: 0.4 seconds is 48 frames, and anything under half a frame is none.
int FramesIn(double seconds) {
    return static_cast<int>(std::lround(seconds / HeadlessHost::kFrameSeconds));
}

}  // namespace

// Members are built in the order of their declaration and destroyed in reverse, so the graphics
// outlive the application that draws with them.
HeadlessHost::HeadlessHost(const HeadlessOptions& options)
    : graphics_(GlWindow::OpenOffscreen()),
      dpi_(options.dpi),
      patience_(options.patience),
      clock_(std::make_shared<SteppedClock>(options.now)),
      device_(std::make_shared<RecordingDevice>(options.locale, options.app.dataFolder)),
      audio_(std::make_shared<RecordingAudio>()),
      application_(std::make_unique<Application>(Environment{.app = options.app,
                                                             .screenSize = options.screenSize,
                                                             .dpi = dpi_.value_or(DensityFor(options.screenSize)),
                                                             .seed = options.seed,
                                                             .clock = clock_,
                                                             .device = device_,
                                                             .audio = audio_})),
      checksDrawing_(options.checksDrawing) {}

// Defined here because the header only declares GlWindow, and a unique_ptr needs the complete type
// to delete it.
HeadlessHost::~HeadlessHost() = default;

void HeadlessHost::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        if (!application_->IsPaused()) AwaitBackgroundWork();
        Frame(kFrameSeconds);
    }
}

void HeadlessHost::Frame(float seconds) {
    clock_->Advance(seconds);
    if (application_->IsPaused()) return;
    application_->Step(seconds);
    if (checksDrawing_) DrawIfChanged();
}

void HeadlessHost::DrawIfChanged() {
    if (drawnAt_ == ChangeCount()) return;
    // The count is taken before drawing, so a change made during the drawing is picked up by the
    // next frame.
    drawnAt_ = ChangeCount();
    Renderer& renderer = Renderer::Current();
    renderer.DrawOffscreen(Stage::Current().Root());
    // A frame drawn whole is right by its nature. One drawn in part, or not at all because nothing seemed to change,
    // keeps what the last frame left, which must be what the whole frame would draw.
    if (renderer.LastFrame().drawnShare < 1) CheckDrawing(renderer.ReadFrame());
}

void HeadlessHost::CheckDrawing(const Bitmap& drawn) {
    const Bitmap whole = Renderer::Current().DrawLastFrameWhole();
    std::size_t differing = 0;
    Vec2i first{-1};
    // The index counts bytes, four to a pixel. In a picture 540 wide, index 2168 is pixel 542,
    // which is column 2 of row 1.
    for (std::size_t index = 0; index < drawn.pixels.size(); index += 4) {
        if (std::equal(&drawn.pixels[index], &drawn.pixels[index] + 4, &whole.pixels[index])) continue;
        if (differing++ == 0) first = {index / 4 % drawn.size.x, index / 4 / drawn.size.x};
    }
    if (differing == 0) return;
    ++drawingMismatches_;
    LogError("Frame {}, drawn where it changed, differs in {} pixels from the whole frame, the first at ({}, {})",
             PerRun<FrameClock>().frame, differing, first.x, first.y);
}

void HeadlessHost::AwaitBackgroundWork() {
    while (!application_->IsIdle()) {
        // The time waited adds up over calls and is cleared only when the application is found
        // idle. Once patience has run out, later frames therefore go ahead at once until the work
        // is done, instead of each waiting the full time again.
        if (waitedForWork_ >= patience_) return;
        const auto before = std::chrono::steady_clock::now();
        std::this_thread::sleep_for(kPollInterval);
        waitedForWork_ += std::chrono::steady_clock::now() - before;
    }
    waitedForWork_ = {};
}

void HeadlessHost::Wait(double seconds) {
    Step(FramesIn(seconds));
}

bool HeadlessHost::WaitUntil(const std::function<bool()>& condition, double seconds) {
    // The condition is tested before each step, so one that already holds costs no frame. It is
    // asked once more at the end, so it should have no side effects.
    for (int frames = FramesIn(seconds); frames > 0 && !condition(); --frames) Step();
    return condition();
}

void HeadlessHost::Press(Vec2 position, int finger) {
    Touches::Current().Press(finger, position);
    Step();
}

void HeadlessHost::Move(Vec2 position, int finger) {
    Touches::Current().Move(finger, position);
    Step();
}

void HeadlessHost::Release(Vec2 position, int finger) {
    Touches::Current().Release(finger, position);
    Step();
}

void HeadlessHost::Slide(Vec2 from, Vec2 to, double seconds, int finger) {
    // Even a slide of no duration takes one frame, so the finger does arrive. Counting from 1
    // skips the starting point, where the finger already is: six frames from 0 to 60 report 10, 20
    // and so on up to 60.
    const int frames = std::max(FramesIn(seconds), 1);
    for (int i = 1; i <= frames; ++i) Move(Lerp(from, to, static_cast<float>(i) / frames), finger);
}

void HeadlessHost::Tap(Vec2 position) {
    Press(position);
    Release(position);
}

void HeadlessHost::Drag(Vec2 from, Vec2 to, double seconds) {
    Press(from);
    Slide(from, to, seconds);
    // The finger stays put for 48 frames, in which its touch rests with no movement.
    Wait(kRestBeforeLifting);
    Release(to);
}

void HeadlessHost::Fling(Vec2 from, Vec2 to, double seconds) {
    Press(from);
    Slide(from, to, seconds);
    Release(to);
}

void HeadlessHost::SendToBackground(bool background) {
    application_->SetFocused(!background);
    application_->SetPaused(background);
}

void HeadlessHost::Resize(Vec2i screenSize) {
    // Without a fixed density a resize works it out afresh, so crossing the 3:4 shape switches
    // between phone and tablet.
    Screen::Current().Change(screenSize, dpi_.value_or(DensityFor(screenSize)));
}

Bitmap HeadlessHost::Screenshot() {
    Renderer& renderer = Renderer::Current();
    Bitmap shot = renderer.Capture(Stage::Current().Root());
    if (checksDrawing_ && renderer.LastFrame().drawnShare < 1) CheckDrawing(shot);
    return shot;
}

}  // namespace mosaria

#ifdef __SANITIZE_ADDRESS__
/// Keeps the graphics driver loaded, or what it still points to at exit would be reported as leaked.
extern "C" int dlclose(void*) {
    return 0;
}
#endif
