#include "platform/desktop/gl_window.h"

#include <stdexcept>

#include <SDL.h>

namespace mosaria {
namespace {

constexpr Vec2i kPhoneSize{540, 1170};
constexpr Vec2i kSmallestSize{240, 400};
/// Leaves room for the title bar and the desktop's panels.
constexpr float kShareOfDisplay = 0.92f;

[[noreturn]] void Fail(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}

Vec2i PhoneSizeThatFits() {
    SDL_Rect display;
    if (SDL_GetDisplayUsableBounds(0, &display) != 0) return kPhoneSize;
    return Vec2(kPhoneSize) * std::min(1.0f, display.h * kShareOfDisplay / kPhoneSize.y);
}

}  // namespace

GlWindow::GlWindow(const char* videoDriver) {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, videoDriver ? "1" : "0");
    SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    if (videoDriver) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, videoDriver, SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("There is no display to open a window on");
}

GlWindow::~GlWindow() {
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

std::unique_ptr<GlWindow> GlWindow::Open(const std::string& title, std::optional<Vec2i> size) {
    std::unique_ptr<GlWindow> window(new GlWindow(nullptr));
    // Left to itself the library falls back to an invisible window, which would look like a hang.
    if (!SDL_GetHint(SDL_HINT_VIDEODRIVER) && SDL_GetCurrentVideoDriver() == std::string_view("offscreen"))
        throw std::runtime_error("There is no display to open a window on");
    window->Create(title, size.value_or(PhoneSizeThatFits()), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_SetWindowMinimumSize(window->window_, kSmallestSize.x, kSmallestSize.y);
    return window;
}

std::unique_ptr<GlWindow> GlWindow::OpenOffscreen() {
    std::unique_ptr<GlWindow> window(new GlWindow("offscreen"));
    window->Create("", {1, 1}, SDL_WINDOW_HIDDEN);
    return window;
}

void GlWindow::Create(const std::string& title, Vec2i size, unsigned flags) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                               flags | SDL_WINDOW_OPENGL);
    if (window_) context_ = SDL_GL_CreateContext(window_);
    if (!context_) Fail("OpenGL ES 3.0 is not available");
}

Vec2i GlWindow::PixelSize() const {
    Vec2i size;
    SDL_GL_GetDrawableSize(window_, &size.x, &size.y);
    return size;
}

}  // namespace mosaria
