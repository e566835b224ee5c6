#pragma once

#include <memory>
#include <span>
#include <vector>

#include "platform/io/bitmap.h"
#include "platform/render/damage.h"

namespace mosaria {

class DrawList;
class Node;
class Painter;
class Texture;

/// Draws the tree. It needs a current OpenGL ES 3.0 context from before it is made until after it is gone.
///
/// A frame is drawn into a buffer of the screen's size over the last one, and only where the two differ: the renderer
/// compares what each item of the tree draws with what it drew before, and redraws the rectangles around those that
/// changed, cut to them. A window is shown copies of that buffer, so that what it shows is drawn the same way, whether
/// in part or whole.
class Renderer {
public:
    Renderer();
    ~Renderer();
    static Renderer& Current();

    /// Draws every shown graphic below `root`, in tree order, into the frame. What is being scaled is drawn from
    /// stretched rasters; the call then marks a change, so that a crisp frame follows. Returns the rectangles that it
    /// changed, in pixels from the bottom left: none when nothing visible changed, the whole screen when most of it
    /// did.
    std::vector<Rect> DrawFrame(const Node& root);
    /// The same, and returns when the drawing has finished.
    void DrawOffscreen(const Node& root);
    /// Copies `rects` of the frame into the window's buffer. Nothing before the first frame.
    void CopyToWindow(std::span<const Rect> rects);
    /// Draws `root`, which need not be on the stage, into the frame without its being shown, so that the GL driver
    /// prepares its code for all that the tree draws before that is needed. The next frame is drawn whole.
    void Rehearse(const Node& root);
    /// DrawOffscreen with everything crisp, and what it drew.
    Bitmap Capture(const Node& root);

    /// For checking that drawing only what changed is exact: what the frame holds, and the same frame drawn whole,
    /// afresh.
    Bitmap ReadFrame();
    Bitmap DrawLastFrameWhole();

    struct Statistics {
        int drawCalls = 0;
        /// Spent walking the tree and filling buffers, that is, outside GL.
        double preparationSeconds = 0;
        /// The share of the screen's pixels that was drawn.
        float drawnShare = 0;
    };
    const Statistics& LastFrame() const { return lastFrame_; }

private:
    /// What a buffer holds: the items of the frame last drawn into it, at this size. Nothing when the size is 0.
    struct KeptFrame {
        std::vector<DrawnItem> drawn;
        Vec2i size{0};
    };

    std::vector<Rect> Draw(const Node& root, bool isStill, KeptFrame& kept);
    Texture& Frame();

    std::unique_ptr<DrawList> list_;
    std::unique_ptr<Painter> painter_;
    std::shared_ptr<Texture> frame_;
    /// Only for DrawLastFrameWhole.
    std::shared_ptr<Texture> wholeFrame_;
    KeptFrame kept_;
    Statistics lastFrame_;
};

}  // namespace mosaria
