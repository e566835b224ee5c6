#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/recent_cache.h"
#include "platform/render/texture.h"

struct _PangoContext;
struct _PangoLayout;

namespace mosaria {

enum class FontWeight { Regular, Bold };

/// How text is broken into lines. Lengths in this header are in ems, so one layout serves every font size.
struct LineRules {
    /// 0 breaks only where the text says so. A word that is too long sticks out.
    float width = 0;
    /// Above 0, nothing sticks out: words may be broken, and what needs more height than this ends in an ellipsis.
    float cutHeight = 0;
    /// When cutting: whether a paragraph may take more than one line.
    bool wrap = true;
};

struct ReleaseGObject {
    void operator()(void* object) const;
};

/// Shaped lines of text. Every line has the same box whatever fonts it uses, with the letters in its middle.
class TextBlock {
public:
    /// The height of one line, and how much of it is air that a tight rectangle may go without.
    static constexpr float kLineHeight = 1.25f;
    static constexpr float kAir = 0.25f;

    using Layout = std::unique_ptr<_PangoLayout, ReleaseGObject>;
    TextBlock(std::string key, Layout layout, const LineRules& rules);

    Vec2 Size() const { return size_; }

    /// The whole pixels that the ink needs at `density` pixels an em, from the block's top left corner with y up.
    /// `alignment` places shorter lines, from 0 for left to 1 for right.
    Rect InkPixels(float density, float alignment) const;
    /// Those pixels, in white. Recent results are shared.
    TexturePtr Rasterise(float density, float alignment) const;

private:
    struct Line {
        float width;
        /// Down from the top of the block.
        float baseline;
        /// From the start of the baseline, with y down.
        Rect ink;
    };

    Vec2 LineStart(const Line& line, float density, float alignment) const;
    Bitmap Draw(float density, float alignment) const;

    std::string key_;
    Layout layout_;
    std::vector<Line> lines_;
    Vec2 size_{0};
};

using TextBlockPtr = std::shared_ptr<const TextBlock>;

/// Shapes text, and remembers what it shaped last. No font is touched before the first call of Typeset.
class Typesetter {
public:
    Typesetter();
    static Typesetter& Current();

    /// `family` may be empty. Bytes that are not UTF-8 become replacement marks.
    TextBlockPtr Typeset(std::string_view text, std::string_view family, FontWeight weight, const LineRules& rules);

    void SetLanguage(std::string language);
    /// Changes with the language; blocks made before then are out of date.
    int Revision() const { return revision_; }

private:
    _PangoContext* Context();

    std::string language_ = "en";
    int revision_ = 0;
    std::unique_ptr<_PangoContext, ReleaseGObject> context_;
    RecentCache<TextBlockPtr> blocks_;
};

}  // namespace mosaria
