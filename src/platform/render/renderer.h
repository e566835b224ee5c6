#pragma once

#include <memory>

#include "platform/io/bitmap.h"

namespace mosaria {

class DrawList;
class Node;
class Painter;
class Texture;

/// Draws the tree. It needs a current OpenGL ES 3.0 context from before it is made until after it is gone.
class Renderer {
public:
    Renderer();
    ~Renderer();
    static Renderer& Current();

    /// Draws every shown graphic below `root`, in tree order, over the whole of the window's buffer. What is
    /// being scaled is drawn from stretched rasters; the call then marks a change, so that a crisp frame follows.
    void DrawToWindow(const Node& root);
    /// The same into a buffer of the screen's size that needs no window; returns when the drawing has finished.
    void DrawOffscreen(const Node& root);
    /// DrawOffscreen with everything crisp, and what it drew.
    Bitmap Capture(const Node& root);

    struct Statistics {
        int drawCalls = 0;
        /// Spent walking the tree and filling buffers, that is, outside GL.
        double preparationSeconds = 0;
    };
    const Statistics& LastFrame() const { return lastFrame_; }

private:
    void Draw(const Node& root, Texture* target, bool isStill);
    Texture& OffscreenBuffer();

    std::unique_ptr<DrawList> list_;
    std::unique_ptr<Painter> painter_;
    std::shared_ptr<Texture> offscreen_;
    Statistics lastFrame_;
};

}  // namespace mosaria
