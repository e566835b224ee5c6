#pragma once

#include <memory>

#include "platform/io/bitmap.h"

namespace mosaria {

class Node;

/// Draws the tree. It needs a current OpenGL ES 3.0 context from before it is made until after it is gone.
class Renderer {
public:
    Renderer();
    ~Renderer();
    static Renderer& Current();

    /// Draws every shown graphic below `root`, in tree order, over the whole of the window's buffer.
    void DrawToWindow(const Node& root);
    /// The same into a buffer of the screen's size that needs no window; returns when the drawing has finished.
    void DrawOffscreen(const Node& root);
    /// DrawOffscreen, and what it drew.
    Bitmap Capture(const Node& root);

    struct Statistics {
        int drawCalls = 0;
        /// Spent walking the tree and filling buffers, that is, outside GL.
        double preparationSeconds = 0;
    };
    const Statistics& LastFrame() const { return lastFrame_; }

private:
    Statistics lastFrame_;
};

}  // namespace mosaria
