#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>

#include "platform/core/maths.h"

struct SDL_Window;

namespace mosaria {

/// A window with an OpenGL ES 3.0 context, which is current for as long as the window exists.
class GlWindow {
public:
    /// Both throw std::runtime_error, with a line for the player, when there is no display or no OpenGL.
    /// Without a size, the window is a phone's shape that fits the display.
    static std::unique_ptr<GlWindow> Open(const std::string& title, std::optional<Vec2i> size);
    /// One that needs no display and is never seen.
    static std::unique_ptr<GlWindow> OpenOffscreen();
    ~GlWindow();

    SDL_Window* Native() const { return window_; }
    Vec2i PixelSize() const;

    /// Whether Present can show part of the window's buffer. The buffer then stays as it is; otherwise it holds
    /// nothing afterwards.
    bool ShowsPart() const { return copyPart_ != nullptr; }
    /// Shows what has been drawn: only `region`, in pixels from the bottom left, where ShowsPart.
    void Present(std::span<const Rect> region);
    /// After the window's size has changed: its buffer takes the new size, and holds nothing that was drawn.
    void Resize();

private:
    struct PartCopier;

    explicit GlWindow(const char* videoDriver);
    void Create(const std::string& title, Vec2i size, unsigned flags);

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    std::unique_ptr<PartCopier> copyPart_;
};

}  // namespace mosaria
