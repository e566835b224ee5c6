#include "platform/desktop/gl_window.h"

#include <stdexcept>
#include <string_view>

#include <SDL.h>
#include <dlfcn.h>

namespace mosaria {

/// On X11 the window's buffer can be shown in part, which keeps it as it is: a frame then costs the window system only
/// what changed. That takes a context made by GLX; where the library chose EGL (on Wayland, or when asked to), its GL
/// library knows GLX names only as stubs that must never be called, so GLX is asked directly, and only when it is
/// already loaded.
struct GlWindow::PartCopier {
    using Display = void;
    using Drawable = unsigned long;

    static std::unique_ptr<PartCopier> Find() {
        void* glx = dlopen("libGL.so.1", RTLD_LAZY | RTLD_NOLOAD);
        if (!glx) return nullptr;
        const auto currentContext = reinterpret_cast<void* (*)()>(dlsym(glx, "glXGetCurrentContext"));
        const auto currentDisplay = reinterpret_cast<Display* (*)()>(dlsym(glx, "glXGetCurrentDisplay"));
        const auto currentDrawable = reinterpret_cast<Drawable (*)()>(dlsym(glx, "glXGetCurrentDrawable"));
        const auto extensions =
            reinterpret_cast<const char* (*)(Display*, int)>(dlsym(glx, "glXQueryExtensionsString"));
        const auto address = reinterpret_cast<void* (*)(const unsigned char*)>(dlsym(glx, "glXGetProcAddressARB"));
        // The window's library keeps GLX loaded for as long as the context lives.
        dlclose(glx);
        if (!currentContext || !currentDisplay || !currentDrawable || !extensions || !address) return nullptr;
        // Under EGL no GLX context is current, not even when something else has loaded GLX.
        if (!currentContext() || currentContext() != SDL_GL_GetCurrentContext()) return nullptr;
        Display* display = currentDisplay();
        const char* names = extensions(display, 0);
        if (!names || std::string_view(names).find("GLX_MESA_copy_sub_buffer") == std::string_view::npos)
            return nullptr;
        const auto copy =
            reinterpret_cast<CopyFunction>(address(reinterpret_cast<const unsigned char*>("glXCopySubBufferMESA")));
        if (!copy) return nullptr;
        return std::make_unique<PartCopier>(copy, display, currentDrawable());
    }

    void Copy(const Rect& rect) const {
        copy(display, drawable, static_cast<int>(rect.x), static_cast<int>(rect.y), static_cast<int>(rect.width),
             static_cast<int>(rect.height));
    }

    using CopyFunction = void (*)(Display*, Drawable, int, int, int, int);
    CopyFunction copy;
    Display* display;
    Drawable drawable;
};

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
    // A window on X11 gets its context from GLX, which can show part of the window; elsewhere it comes from EGL.
    SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, videoDriver ? "1" : "0");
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
    window->copyPart_ = PartCopier::Find();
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

void GlWindow::Present(std::span<const Rect> region) {
    if (!copyPart_) return SDL_GL_SwapWindow(window_);
    for (const Rect& rect : region) copyPart_->Copy(rect);
}

void GlWindow::Resize() {
    // The driver looks at the window's size again only when the buffers are swapped. A buffer that is shown in part
    // is never swapped otherwise, so it would keep its old size, and a copy of the new size would reach past it.
    if (copyPart_) SDL_GL_SwapWindow(window_);
}

Vec2i GlWindow::PixelSize() const {
    Vec2i size;
    SDL_GL_GetDrawableSize(window_, &size.x, &size.y);
    return size;
}

}  // namespace mosaria
