/*
 * Drives an application from one loop that steps it, draws when something has changed, and spends
 * the rest of the frame's time handling SDL events. Pointer and finger events become calls on the
 * current Touches, in screen coordinates with y upwards; window events pause, focus or resize. The
 * window handlers use isWindowLost_ to tell DrawIfChanged that the whole window must be shown
 * again. Input and drawn frames renew lastActivity_, from which Run decides when to slow down.
 */
#include "platform/desktop/desktop_host.h"

#include <csignal>
#include <random>

#include <SDL.h>

#include "platform/core/changes.h"
#include "platform/desktop/desktop_device.h"
#include "platform/desktop/gl_window.h"
#include "platform/desktop/speakers.h"
#include "platform/device/screen.h"
#include "platform/device/touches.h"
#include "platform/io/resources.h"
#include "platform/render/renderer.h"
#include "platform/scene/stage.h"

namespace mosaria {
namespace {

using namespace std::chrono_literals;

constexpr int kMouseFinger = 0;
constexpr Vec2i kIconSize{128, 128};
/// After a hitch the game goes on from where it was, and does not leap.
constexpr std::chrono::duration<float> kLongestFrame = 100ms;
/// When nothing has moved for a while, fewer frames do: timers still run, and any input ends the wait at once.
constexpr auto kStillAfter = 500ms;
constexpr auto kStillFrame = 25ms;
constexpr auto kBackgroundPoll = 250ms;

void SetIcon(SDL_Window* window, std::string_view resource) {
    const auto svg = ReadResource(resource);
    if (!svg) return;
    auto icon = RasteriseSvg(*svg, kIconSize);
    if (!icon) return;
    // The surface borrows the icon's pixels, so the icon must outlive it. A row takes 4 bytes a
    // pixel: 128 pixels make 512 bytes.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon->pixels.data(), icon->size.x, icon->size.y, 32,
                                                              icon->size.x * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
}

}  // namespace

// The window is declared before the application and so is made first: the application needs its
// pixel size. Destruction runs the other way, so the OpenGL context is still there while the
// application goes.
DesktopHost::DesktopHost(const DesktopOptions& options)
    : window_(GlWindow::Open(options.title, options.windowSize)),
      dpi_(options.dpi),
      application_(
          std::make_unique<Application>(Environment{.app = options.app,
                                                    .screenSize = window_->PixelSize(),
                                                    .dpi = dpi_.value_or(DensityFor(window_->PixelSize())),
                                                    .seed = std::random_device()(),
                                                    .clock = std::make_shared<SystemClock>(),
                                                    .device = std::make_shared<DesktopDevice>(options.picturesFolder),
                                                    .audio = std::make_shared<Speakers>()})) {
    SetIcon(window_->Native(), options.icon);
    SDL_GL_SetSwapInterval(1);
    // Closing the terminal that started the game must save too; the library turns SIGTERM into a request to quit.
    std::signal(SIGHUP, [](int) { std::raise(SIGTERM); });
}

// Defined here because the header only declares GlWindow, and deleting it takes the complete type.
DesktopHost::~DesktopHost() = default;

void DesktopHost::Run() {
    Clock::time_point previousFrame = lastActivity_ = Clock::now();
    while (!isClosing_) {
        if (application_->IsPaused()) {
            HandleEventsUntil(Clock::now() + kBackgroundPoll);
            // Time spent in the background is not counted, so the first step after it gets only
            // the time since this point.
            previousFrame = Clock::now();
            continue;
        }
        const Clock::time_point now = Clock::now();
        const std::chrono::duration<float> elapsed = now - std::exchange(previousFrame, now);
        // A stall of 3 seconds reaches the game as a step of 0.1.
        application_->Step(std::min(elapsed, kLongestFrame).count());
        DrawIfChanged();

        // The deadline counts from the frame's start, so stepping and drawing use up part of the
        // wait: at 50 frames a second, 5 ms of work leaves 15 of the 20 ms.
        HandleEventsUntil(now + Clock::duration(1s) / Screen::Current().TargetFrameRate());
        // This wait comes on top of the frame's own. Drawing or input during this frame can put
        // lastActivity_ after now; the difference is then negative and the loop keeps its full
        // rate.
        if (SDL_Event event; now - lastActivity_ > kStillAfter && SDL_WaitEventTimeout(&event, kStillFrame.count()))
            Handle(event);
    }
}

void DesktopHost::DrawIfChanged() {
    if (drawnAt_ == ChangeCount()) return;
    // Before drawing, which asks for one more frame after something was scaled.
    drawnAt_ = ChangeCount();
    Renderer& renderer = Renderer::Current();
    std::vector<Rect> region = renderer.DrawFrame(Stage::Current().Root());
    // A window that cannot be shown in part holds nothing of the last frame once it has been shown.
    const bool isLost = std::exchange(isWindowLost_, false);
    if (isLost || (!region.empty() && !window_->ShowsPart()))
        region = {Rect::FromCorners({0, 0}, Screen::Current().PixelSize())};
    // Something was marked as changed but nothing visible came of it. Leaving before lastActivity_
    // is renewed lets such frames still count as stillness.
    if (region.empty()) return;
    renderer.CopyToWindow(region);
    window_->Present(region);
    lastActivity_ = Clock::now();
}

void DesktopHost::HandleEventsUntil(Clock::time_point deadline) {
    const auto millisecondsLeft = [deadline] {
        // Rounds to the nearest millisecond: 0.6 ms left waits 1, and 0.4 ms left waits 0.
        return static_cast<int>(std::chrono::round<std::chrono::milliseconds>(deadline - Clock::now()).count());
    };
    // Once the deadline has passed the timeout is 0, which still takes events already queued, so
    // input gets through after a slow frame. The clamp matters because SDL takes -1 as a wait
    // without limit.
    SDL_Event event;
    while (!isClosing_ && SDL_WaitEventTimeout(&event, std::max(millisecondsLeft(), 0))) Handle(event);
}

// A case that ends in break counts as activity and keeps the frame rate up; one that returns does
// not.
void DesktopHost::Handle(const SDL_Event& event) {
    Touches& touches = Touches::Current();
    switch (event.type) {
        case SDL_QUIT:
            isClosing_ = true;
            break;
        case SDL_WINDOWEVENT:
            HandleWindow(event.window);
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT)
                touches.Press(kMouseFinger, ToScreen(event.button.x, event.button.y));
            break;
        case SDL_MOUSEMOTION:
            // A mouse moving with no left button held is a finger that is not touching: it moves
            // nothing and does not count as activity.
            if (!(event.motion.state & SDL_BUTTON_LMASK)) return;
            touches.Move(kMouseFinger, ToScreen(event.motion.x, event.motion.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT)
                touches.Release(kMouseFinger, ToScreen(event.button.x, event.button.y));
            break;
        case SDL_MOUSEWHEEL:
            touches.TurnWheel(
                {ToScreen(event.wheel.mouseX, event.wheel.mouseY), {event.wheel.preciseX, event.wheel.preciseY}});
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            HandleFinger(event.tfinger);
            break;
        default:
            return;
    }
    lastActivity_ = Clock::now();
}

void DesktopHost::HandleWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            // Comes before the sizes are read, so that the buffer already has its new size when
            // the screen is told. Without a fixed dpi the density is worked out again from the new
            // size.
            window_->Resize();
            Screen::Current().Change(window_->PixelSize(), dpi_.value_or(DensityFor(window_->PixelSize())));
            isWindowLost_ = true;
            break;
        case SDL_WINDOWEVENT_EXPOSED:
            // What the window showed is gone; the frame still holds it.
            isWindowLost_ = true;
            // The flag alone would not be enough: DrawIfChanged returns before looking at it while
            // the change count stands still.
            MarkChanged();
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            application_->SetPaused(true);
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
            application_->SetPaused(false);
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_FOCUS_LOST:
            application_->SetFocused(event.event == SDL_WINDOWEVENT_FOCUS_GAINED);
            break;
        default:
            break;
    }
}

void DesktopHost::HandleFinger(const SDL_TouchFingerEvent& event) {
    // A touchpad's fingers move the mouse pointer; they are not on the screen.
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    // Numbers start at 1, since 0 is the mouse, and are not reused after a finger lifts.
    if (event.type == SDL_FINGERDOWN) fingerIds_.try_emplace(event.fingerId, ++latestFingerId_);
    const auto finger = fingerIds_.find(event.fingerId);
    // A move or release whose press was not recorded is dropped, so Touches gets no finger that it
    // was not told of.
    if (finger == fingerIds_.end()) return;

    Touches& touches = Touches::Current();
    // SDL gives fractions of the window from the top left. On a screen of 400 by 800, (0.25, 0.1)
    // becomes (100, 720).
    const Vec2 position = Vec2(event.x, 1 - event.y) * Screen::Current().Size();
    if (event.type == SDL_FINGERDOWN) return touches.Press(finger->second, position);
    if (event.type == SDL_FINGERMOTION) return touches.Move(finger->second, position);
    touches.Release(finger->second, position);
    // Last, because the release still reads the number through this iterator.
    fingerIds_.erase(finger);
}

Vec2 DesktopHost::ToScreen(int windowX, int windowY) const {
    // On a dense display the window is measured in larger units than its pixels.
    Vec2i windowSize;
    SDL_GetWindowSize(window_->Native(), &windowSize.x, &windowSize.y);
    // Dividing by the window's size cancels its units. In a window of 500 by 1000, a click at
    // (125, 100) becomes (0.25, 0.9) of the screen's size.
    return Vec2(windowX, windowSize.y - windowY) / Vec2(windowSize) * Screen::Current().Size();
}

}  // namespace mosaria
