#pragma once

#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/application.h"

union SDL_Event;
struct SDL_WindowEvent;
struct SDL_TouchFingerEvent;

namespace mosaria {

class GlWindow;

struct DesktopOptions {
    AppInfo app;
    std::string title;
    /// An SVG among the resources.
    std::string icon;
    std::optional<Vec2i> windowSize;
    std::optional<float> dpi;
    std::optional<std::filesystem::path> picturesFolder;
};

/// Runs an application in a window. The mouse is one finger; minimising is going to the background.
class DesktopHost {
public:
    /// Throws std::runtime_error when there is no display or no OpenGL.
    explicit DesktopHost(const DesktopOptions& options);
    ~DesktopHost();

    /// Runs frames until the window is closed or the process is asked to end.
    void Run();

private:
    using Clock = std::chrono::steady_clock;

    void HandleEventsUntil(Clock::time_point deadline);
    void Handle(const SDL_Event& event);
    void HandleWindow(const SDL_WindowEvent& event);
    void HandleFinger(const SDL_TouchFingerEvent& event);
    Vec2 ToScreen(int windowX, int windowY) const;
    void DrawIfChanged();

    std::unique_ptr<GlWindow> window_;
    std::optional<float> dpi_;
    std::unique_ptr<Application> application_;
    /// The system's finger numbers are 64 bits wide; the game gets small ones.
    std::map<std::int64_t, int> fingerIds_;
    int latestFingerId_ = 0;
    std::uint64_t drawnAt_ = 0;
    /// The window's buffer holds nothing that was drawn, so the next frame is shown whole.
    bool isWindowLost_ = false;
    Clock::time_point lastActivity_;
    bool isClosing_ = false;
};

}  // namespace mosaria
