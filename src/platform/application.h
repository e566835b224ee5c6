#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/audio/audio.h"
#include "platform/core/clock.h"
#include "platform/core/maths.h"
#include "platform/core/run_state.h"
#include "platform/device/device.h"

namespace mosaria {

/// What a host (the desktop window, or the headless one) gives an application to run on.
struct Environment {
    AppInfo app;
    Vec2i screenSize{540, 1170};
    float dpi = 0;
    std::uint64_t seed = 0;
    std::shared_ptr<WallClock> clock;
    std::shared_ptr<Device> device;
    std::shared_ptr<AudioOutput> audio;
};

/// One run of a program on the platform layer. It owns all state of that run; there is one at a time.
class Application {
public:
    /// Needs a current OpenGL ES context for as long as it exists.
    explicit Application(Environment environment);
    /// Quits in order: components hear OnQuit, the scene goes, workers finish and the preferences are written.
    ~Application();

    /// One frame without its drawing: scene switch, starts, touches, OnFrame, routines, tweens, OnLateFrame, layout,
    /// and the freeing of destroyed nodes.
    void Step(float seconds);

    bool IsPaused() const { return isPaused_; }
    /// Going to the background lifts all fingers, tells the components and writes the preferences.
    void SetPaused(bool paused);
    void SetFocused(bool focused);

    /// No request or worker job is under way.
    bool IsIdle() const;

private:
    void LayOut();
    void SavePreferencesNowAndThen(float seconds);

    RunState state_;
    std::uint64_t laidOutAt_ = 0;
    float sincePreferencesSaved_ = 0;
    bool isPaused_ = false;
    bool isFocused_ = true;
};

}  // namespace mosaria
