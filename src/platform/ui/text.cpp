/*
 * Typesets a string, fits it into its node and draws it as a texture. Blocks are measured in ems,
 * so one block serves at different font sizes. Three results are cached: the preferred size, the
 * fitted block and its raster. Setters that alter the typeset result drop all three, and
 * FollowLanguage must run before a cache is read, as it drops them when the typesetter's revision
 * has changed.
 */
#include "platform/ui/text.h"

#include <numeric>

#include "platform/core/changes.h"
#include "platform/render/painter.h"

namespace mosaria {
namespace {

constexpr float kLeastShare = 0.5f;
/// Wrapped text tries this many sizes below its own, evenly down to the least.
constexpr int kShrinkSteps = 10;
/// Enough to find the width of balanced lines to within a few letters.
constexpr int kBalancingSteps = 4;
/// In ems. A rectangle that was made from PreferredSize must fit in spite of rounding.
constexpr float kSlack = 0.01f;

/// The largest em size at which `block` fits. A side of no length sets no limit.
float LargestSize(const TextBlock& block, Vec2 room) {
    // The lower bound keeps an empty side from dividing by zero. A block that needs 10 by 1 ems in
    // a room of 200 by 50 gets min(20, 50) = 20.
    const Vec2 needed = glm::max(block.Size() - Vec2(2 * kSlack, TextBlock::kAir), kSlack);
    float size = std::numeric_limits<float>::max();
    for (const int axis : {0, 1})
        if (room[axis] > 0) size = std::min(size, room[axis] / needed[axis]);
    return size;
}

LineRules WrappedAt(float width, float size) {
    return {.width = width > 0 ? width / size + kSlack : 0};
}

/// The same number of lines in the narrowest measure that holds them, so that no word is left alone on the last.
TextBlockPtr Balanced(TextBlockPtr block, const std::function<TextBlockPtr(const LineRules&)>& typeset) {
    // A bisection between a width taken as too narrow and the best block so far. For a block 16
    // ems wide the gap starts at 8 and is at most half an em after four steps. A result wider than
    // its measure is refused, as a long word can cause.
    float tooNarrow = block->Size().x / 2;
    for (int step = 0; step < kBalancingSteps; ++step) {
        const float width = std::midpoint(tooNarrow, block->Size().x);
        const TextBlockPtr narrower = typeset({.width = width});
        if (narrower->Size().y == block->Size().y && narrower->Size().x <= width)
            block = narrower;
        else
            tooNarrow = width;
    }
    return block;
}

}  // namespace

Text::Text(std::string text, const TextStyle& style) : text_(std::move(text)), style_(style) {
    color_ = style.color;
}

void Text::SetText(std::string text) {
    if (SetVisible(text_, std::move(text))) Invalidate();
}

void Text::SetFontSize(float size) {
    if (SetVisible(style_.size, size)) Invalidate();
}

void Text::SetWeight(FontWeight weight) {
    if (SetVisible(style_.weight, weight)) Invalidate();
}

void Text::SetFont(std::string family) {
    if (SetVisible(font_, std::move(family))) Invalidate();
}

void Text::SetSizeLimit(float size) {
    // PreferredSize does not depend on the limit, so its cached measurement stays.
    if (SetVisible(sizeLimit_, size)) fitted_ = {};
}

float Text::SizeToFit() {
    if (text_.empty() || style_.size <= 0) return style_.size;
    FollowLanguage();
    return FitInto(GetNode().LocalRect().Size(), style_.size).size;
}

Vec2 Text::PreferredSize() {
    if (style_.size <= 0) return {0, 0};
    if (text_.empty()) return {0, TextBlock::kLineHeight * style_.size};
    FollowLanguage();
    const float width = style_.wrap ? GetNode().Size().x : 0;
    if (!measured_ || measured_->width != width) {
        Vec2 size = Typeset({})->Size() * style_.size;
        // Only the height changes: text 500 wide in a node 300 wide still reports 500, with the
        // height it has when wrapped at 300.
        if (width > 0 && size.x > width) size.y = Typeset(WrappedAt(width, style_.size))->Size().y * style_.size;
        measured_ = {width, size};
    }
    return measured_->size;
}

void Text::Paint(Painter& painter) {
    const Rect rect = GetNode().LocalRect();
    if (text_.empty() || style_.size <= 0) return;
    // Checked before any typesetting, so hidden text costs little. The margin of one em allows for
    // ink outside the rectangle, and an empty rectangle skips the check because its text is still
    // drawn.
    if (!rect.IsEmpty() && !painter.CanSee(rect.Inset(Vec2(-style_.size)))) return;
    FollowLanguage();
    if (!fitted_.block || fitted_.room != rect.Size()) {
        const float largest = sizeLimit_ > 0 ? std::min(style_.size, sizeLimit_) : style_.size;
        Fitted fitted = FitInto(rect.Size(), largest);
        if (fitted.block != fitted_.block) raster_ = {};
        fitted_ = std::move(fitted);
    }

    const TextBlock& block = *fitted_.block;
    // Density is in pixels per em. The cap keeps the block's longer side within kMaxRasterSide,
    // and Draw stretches the texture to make up the difference.
    const float wanted = std::min(fitted_.size * std::max(painter.Scale().x, painter.Scale().y),
                                  kMaxRasterSide / std::max(block.Size().x, block.Size().y));
    if (const auto density = raster_.DensityToRenewAt(wanted, painter.IsAtRest()))
        raster_ = {block.Rasterise(*density, style_.alignment.x), *density};
    if (!raster_.texture) return;

    const Vec2 size = block.Size() * fitted_.size;
    // Alignment shares out the spare room. A block of 100 by 40 centred in 300 by 100 has its top
    // left corner 100 across and 70 up from the rectangle's minimum.
    const Vec2 topLeft = rect.Min() + (rect.Size() - size) * style_.alignment + Vec2(0, size.y);
    const Rect ink = block.InkPixels(raster_.density, style_.alignment.x);
    const float unitsPerPixel = fitted_.size / raster_.density;
    painter.Draw({.rect = Rect::FromCorners(topLeft + ink.Min() * unitsPerPixel, topLeft + ink.Max() * unitsPerPixel),
                  .texture = raster_.texture.get(),
                  .top = color_,
                  .bottom = color_,
                  .keepsSize = true});
}

void Text::Invalidate() {
    measured_.reset();
    fitted_ = {};
    raster_ = {};
}

void Text::FollowLanguage() {
    const int revision = Typesetter::Current().Revision();
    if (std::exchange(languageRevision_, revision) != revision) Invalidate();
}

TextBlockPtr Text::Typeset(const LineRules& rules) const {
    return Typesetter::Current().Typeset(text_, font_, style_.weight, rules);
}

Text::Fitted Text::FitInto(Vec2 room, float largest) const {
    const TextBlockPtr unbroken = Typeset({});
    const float unbrokenSize = std::min(LargestSize(*unbroken, room), largest);
    const float leastSize = std::min(style_.size * kLeastShare, largest);
    // From 40 down to 20 the steps are 2 apart. If the unbroken text fits at 31, wrapping is tried
    // from 40 to 32; at 30 the loop stops and the unbroken block is used at 31.
    for (int step = 0; style_.wrap && step <= kShrinkSteps; ++step) {
        const float size = Lerp(largest, leastSize, static_cast<float>(step) / kShrinkSteps);
        if (size <= unbrokenSize) break;
        const TextBlockPtr wrapped = Typeset(WrappedAt(room.x, size));
        if (LargestSize(*wrapped, room) < size) continue;
        const bool isCentered = style_.alignment.x == anchor::kCenter.x;
        // Balancing keeps the height and never widens the block, so it still fits at `size`.
        return {room, isCentered ? Balanced(wrapped, std::bind_front(&Text::Typeset, this)) : wrapped, size};
    }
    if (unbrokenSize >= leastSize) return {room, unbroken, unbrokenSize};

    // Nothing fits even at the least size, so the text is cut there. A room of 200 by 60 at size
    // 10 allows 20 by 6 ems; a room without height sets no limit on it.
    const float height = room.y > 0 ? room.y / leastSize : std::numeric_limits<float>::max();
    return {room, Typeset({.width = room.x / leastSize, .cutHeight = height, .wrap = style_.wrap}), leastSize};
}

void SetTextLanguage(std::string language) {
    Typesetter::Current().SetLanguage(std::move(language));
}

}  // namespace mosaria
