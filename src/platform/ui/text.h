#pragma once

#include <optional>
#include <string>

#include "platform/render/raster.h"
#include "platform/render/typesetter.h"
#include "platform/ui/graphic.h"
#include "platform/ui/layout.h"

namespace mosaria {

struct TextStyle {
    /// The em size in the node's units.
    float size = 44;
    FontWeight weight = FontWeight::Regular;
    Color color = Color::Black();
    /// Where the text sits in its rectangle, as one of the `anchor` points.
    Vec2 alignment = anchor::kCenter;
    /// Break lines at the rectangle's width.
    bool wrap = false;
};

/// UTF-8 text in any script, shaped and rasterised at its size on screen. Text that is too large for its rectangle
/// shrinks to fit, and only below half its size is it cut with an ellipsis. Invalid bytes show as replacement marks.
class Text : public Graphic, public Measurable {
public:
    explicit Text(std::string text = {}, const TextStyle& style = {});

    const std::string& GetText() const { return text_; }
    void SetText(std::string text);
    void SetFontSize(float size);
    void SetWeight(FontWeight weight);
    /// A font family; empty for the game's own. Glyphs that it lacks come from the fallback fonts.
    const std::string& Font() const { return font_; }
    void SetFont(std::string family);

    /// At full size: the width without wrapping, and the height at the rectangle's present width.
    Vec2 PreferredSize() override;
    /// The em size at which it would be drawn in its present rectangle if it had no limit.
    float SizeToFit();
    /// Draws it no larger than this em size, whatever room it has, so that it can match its neighbours; 0 for none.
    void SetSizeLimit(float size);
    float SizeLimit() const { return sizeLimit_; }

    void Paint(Painter& painter) override;

private:
    /// The lines and the em size that were chosen for a rectangle.
    struct Fitted {
        Vec2 room{0};
        TextBlockPtr block;
        float size = 0;
    };
    struct Measured {
        float width = 0;
        Vec2 size{0};
    };

    void Invalidate();
    void FollowLanguage();
    TextBlockPtr Typeset(const LineRules& rules) const;
    Fitted FitInto(Vec2 room, float largest) const;

    std::string text_;
    std::string font_;
    TextStyle style_;
    float sizeLimit_ = 0;
    int languageRevision_ = 0;
    std::optional<Measured> measured_;
    Fitted fitted_;
    Raster raster_;
};

/// The language (such as "ja" or "zh-TW") that picks among fonts and letter forms for all text.
void SetTextLanguage(std::string language);

}  // namespace mosaria
