#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/application.h"
#include "platform/io/bitmap.h"

namespace mosaria {

class GlWindow;
class RecordingAudio;
class RecordingDevice;

struct HeadlessOptions {
    AppInfo app;
    Vec2i screenSize{540, 1170};
    /// None for the density that a window of that size would report.
    std::optional<float> dpi;
    std::uint64_t seed = 1;
    Instant now{};
    std::string locale = "en_US";
    /// How much real time a stretch of requests and worker jobs gets before the stepped clock runs on without it.
    std::chrono::milliseconds patience{2000};
    /// Draws every frame in which something changed, as a window does, over the last and only where it changed, and
    /// compares each that is not drawn whole with the same frame drawn whole. For tests of the drawing; it is slow.
    bool checksDrawing = false;
};

/// Runs an application with no display, on a stepped clock. Positions are screen pixels from the bottom left.
class HeadlessHost {
public:
    static constexpr float kFrameSeconds = 1.0f / 120;

    /// Throws std::runtime_error when there is no OpenGL.
    explicit HeadlessHost(const HeadlessOptions& options);
    ~HeadlessHost();

    Application& App() { return *application_; }
    SteppedClock& Clock() { return *clock_; }
    RecordingDevice& GetDevice() { return *device_; }
    RecordingAudio& Audio() { return *audio_; }

    /// Before each frame, requests and worker jobs get real time to finish, so the stepped clock does not outrun them.
    /// While the application is paused only the wall clock moves.
    void Step(int frames = 1);
    /// One frame of any length, with no wait for background work: for a caller that paces the frames itself.
    void Frame(float seconds);
    /// Gives them that time without a frame.
    void AwaitBackgroundWork();
    void Wait(double seconds);
    /// Steps until `condition` holds, for at most `seconds`; returns whether it does.
    bool WaitUntil(const std::function<bool()>& condition, double seconds = 10);

    /// One finger's event, then one frame.
    void Press(Vec2 position, int finger = 0);
    void Move(Vec2 position, int finger = 0);
    void Release(Vec2 position, int finger = 0);
    /// Moves a finger that is down along a straight line.
    void Slide(Vec2 from, Vec2 to, double seconds, int finger = 0);
    void Tap(Vec2 position);
    /// Rests before it lifts, so that nothing is flung.
    void Drag(Vec2 from, Vec2 to, double seconds);
    /// Lifts at full speed.
    void Fling(Vec2 from, Vec2 to, double seconds);

    /// As minimising and restoring a window does: focus and pause together.
    void SendToBackground(bool background);
    void Resize(Vec2i screenSize);
    Bitmap Screenshot();

    /// With `checksDrawing`, how many frames differed from the same frame drawn whole.
    int DrawingMismatches() const { return drawingMismatches_; }

private:
    void DrawIfChanged();
    /// Compares `drawn`, the last frame as it was kept, with the same frame drawn whole.
    void CheckDrawing(const Bitmap& drawn);

    std::unique_ptr<GlWindow> graphics_;
    std::optional<float> dpi_;
    std::chrono::milliseconds patience_;
    std::shared_ptr<SteppedClock> clock_;
    std::shared_ptr<RecordingDevice> device_;
    std::shared_ptr<RecordingAudio> audio_;
    std::unique_ptr<Application> application_;
    std::chrono::steady_clock::duration waitedForWork_{};
    bool checksDrawing_ = false;
    std::uint64_t drawnAt_ = 0;
    int drawingMismatches_ = 0;
};

}  // namespace mosaria
