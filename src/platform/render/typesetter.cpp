#include "platform/render/typesetter.h"

#include <fmt/format.h>
#include <pango/pangocairo.h>

#include "platform/core/changes.h"
#include "platform/core/run_state.h"
#include "platform/render/raster.h"

namespace mosaria {
namespace {

/// Everything is shaped at this one size and scaled as outlines, so each font is looked up and loaded only once.
constexpr int kShapingPixels = 64;
constexpr float kUnitsPerEm = kShapingPixels * PANGO_SCALE;
constexpr float kWidestLine = 10'000;

/// The cache is measured in bytes of text, and a layout weighs something even when it is short.
constexpr std::size_t kCacheBudget = 100'000;
constexpr std::size_t kCostPerBlock = 50;

struct ScriptMetrics {
    /// From one baseline to the next.
    float pitch;
    /// How far above the baseline the letters seem to have their middle.
    float middle;
};

/// Scripts that stack marks above and below their letters need their lines further apart.
ScriptMetrics MetricsFor(const char* text) {
    for (; *text; text = g_utf8_next_char(text)) {
        switch (g_unichar_get_script(g_utf8_get_char(text))) {
            case G_UNICODE_SCRIPT_ARABIC:
                return {1.55f, 0.3f};
            case G_UNICODE_SCRIPT_THAI:
            case G_UNICODE_SCRIPT_DEVANAGARI:
            case G_UNICODE_SCRIPT_BENGALI:
                return {1.5f, 0.33f};
            case G_UNICODE_SCRIPT_HAN:
            case G_UNICODE_SCRIPT_HIRAGANA:
            case G_UNICODE_SCRIPT_KATAKANA:
            case G_UNICODE_SCRIPT_HANGUL:
                return {1.35f, 0.37f};
            default:
                break;
        }
    }
    return {TextBlock::kLineHeight, 0.34f};
}

std::string_view IdeographRegion(std::string_view language) {
    if (language.starts_with("ja")) return "JP";
    if (language.starts_with("ko")) return "KR";
    for (const std::string_view traditional : {"TW", "HK", "Hant"})
        if (language.find(traditional) != language.npos) return "TC";
    return "SC";
}

void SetFont(PangoLayout* layout, std::string_view family, FontWeight weight, std::string_view language) {
    // Quicksand's own regular weight is too thin to read at the sizes of an interface.
    const bool isBold = weight == FontWeight::Bold;
    const char* rounded = isBold ? "Quicksand" : "Quicksand Medium";
    // Of the Greek letters it has only those of mathematics, which would stand out in every word.
    const char* first = language.starts_with("el") ? "Noto Sans" : rounded;
    const std::string families = fmt::format(
        "{}{}{},Noto Sans,Noto Sans Arabic,Noto Sans Hebrew,Noto Sans Devanagari,Noto Sans Bengali,Noto Sans Thai,"
        "Noto Sans CJK {}",
        family, family.empty() ? "" : ",", first, IdeographRegion(language));
    PangoFontDescription* font = pango_font_description_new();
    pango_font_description_set_family(font, families.c_str());
    pango_font_description_set_weight(font, isBold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_absolute_size(font, kUnitsPerEm);
    pango_layout_set_font_description(layout, font);
    pango_font_description_free(font);
}

void SetValidText(PangoLayout* layout, std::string_view text) {
    char* valid = g_utf8_make_valid(text.empty() ? "" : text.data(), std::ssize(text));
    pango_layout_set_text(layout, valid, -1);
    g_free(valid);
}

/// Breaks the lines, and returns how many of them may be shown.
int BreakLines(PangoLayout* layout, const LineRules& rules, float pitch) {
    if (rules.width > 0)
        pango_layout_set_width(layout, static_cast<int>(std::min(rules.width, kWidestLine) * kUnitsPerEm));
    if (rules.cutHeight <= 0) return pango_layout_get_line_count(layout);

    const float furtherLines = (rules.cutHeight + TextBlock::kAir - TextBlock::kLineHeight) / pitch;
    const int maxLines = 1 + static_cast<int>(std::clamp(furtherLines, 0.0f, kWidestLine));
    pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
    pango_layout_set_ellipsize(layout, PANGO_ELLIPSIZE_END);
    pango_layout_set_height(layout, rules.wrap ? -maxLines : -1);
    return std::min(maxLines, pango_layout_get_line_count(layout));
}

}  // namespace

void ReleaseGObject::operator()(void* object) const {
    g_object_unref(object);
}

TextBlock::TextBlock(std::string key, Layout layout, const LineRules& rules)
    : key_(std::move(key)), layout_(std::move(layout)) {
    const auto [pitch, middle] = MetricsFor(pango_layout_get_text(layout_.get()));
    const int lineCount = BreakLines(layout_.get(), rules, pitch);
    for (int index = 0; index < lineCount; ++index) {
        PangoRectangle ink;
        PangoRectangle logical;
        pango_layout_line_get_extents(pango_layout_get_line_readonly(layout_.get(), index), &ink, &logical);
        const Vec2 inkCorner = Vec2(ink.x, ink.y) / kUnitsPerEm;
        lines_.push_back({.width = static_cast<float>(logical.width) / kUnitsPerEm,
                          .baseline = kLineHeight / 2 + middle + pitch * static_cast<float>(index),
                          .ink = Rect::FromCorners(inkCorner, inkCorner + Vec2(ink.width, ink.height) / kUnitsPerEm)});
        size_.x = std::max(size_.x, lines_.back().width);
    }
    size_.y = kLineHeight + pitch * static_cast<float>(lineCount - 1);
}

/// In pixels with y down. Baselines are whole pixels apart, so that all can be sharp at once.
Vec2 TextBlock::LineStart(const Line& line, float density, float alignment) const {
    const float first = lines_.front().baseline;
    // The block keeps its place, but lines that are read from the right start flush on that side.
    if (pango_layout_get_line_readonly(layout_.get(), 0)->resolved_dir == PANGO_DIRECTION_RTL)
        alignment = 1 - alignment;
    return {(size_.x - line.width) * alignment * density,
            first * density + std::round((line.baseline - first) * density)};
}

Rect TextBlock::InkPixels(float density, float alignment) const {
    const Vec2 firstBaseline{0, lines_.front().baseline * density};
    Vec2 min(0);
    Vec2 max(0);
    for (const Line& line : lines_) {
        const Vec2 start = LineStart(line, density, alignment) - firstBaseline;
        min = glm::min(min, start + line.ink.Min() * density);
        max = glm::max(max, start + line.ink.Max() * density);
    }
    // A clear pixel all round keeps the edges smooth when the texture is turned or stretched.
    min = glm::floor(min) - 1.0f;
    max = glm::ceil(max) + 1.0f;
    return {min.x, -(firstBaseline.y + max.y), max.x - min.x, max.y - min.y};
}

TexturePtr TextBlock::Rasterise(float density, float alignment) const {
    return CachedRaster(fmt::format("text {} {} {}", density, alignment, key_),
                        [&] { return Draw(density, alignment); });
}

Bitmap TextBlock::Draw(float density, float alignment) const {
    const Rect ink = InkPixels(density, alignment);
    const Vec2i size = glm::round(ink.Size());
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_A8, size.x, size.y);
    cairo_t* cairo = cairo_create(surface);
    for (int index = 0; index < std::ssize(lines_); ++index) {
        const Vec2 start = LineStart(lines_[index], density, alignment);
        cairo_identity_matrix(cairo);
        cairo_translate(cairo, start.x - ink.Left(), start.y + ink.Top());
        cairo_scale(cairo, density / kShapingPixels, density / kShapingPixels);
        cairo_move_to(cairo, 0, 0);
        // As outlines, because Cairo would move each glyph's bitmap to a whole pixel and spoil the spacing.
        pango_cairo_layout_line_path(cairo, pango_layout_get_line_readonly(layout_.get(), index));
        cairo_fill(cairo);
    }
    cairo_destroy(cairo);
    cairo_surface_flush(surface);

    Bitmap bitmap;
    if (const std::uint8_t* row = cairo_image_surface_get_data(surface)) {
        bitmap = {size, std::vector<std::uint8_t>(std::size_t{4} * size.x * size.y, 255)};
        std::uint8_t* pixel = bitmap.pixels.data();
        for (int y = 0; y < size.y; ++y, row += cairo_image_surface_get_stride(surface))
            for (int x = 0; x < size.x; ++x, pixel += 4) pixel[3] = row[x];
    }
    cairo_surface_destroy(surface);
    return bitmap;
}

Typesetter::Typesetter() : blocks_(kCacheBudget) {}

Typesetter& Typesetter::Current() {
    return PerRun<Typesetter>();
}

TextBlockPtr Typesetter::Typeset(std::string_view text, std::string_view family, FontWeight weight,
                                 const LineRules& rules) {
    std::string key = fmt::format("{} {} {} {} {} {}\n{}", language_, static_cast<int>(weight), rules.width,
                                  rules.cutHeight, rules.wrap, family, text);
    if (const TextBlockPtr* known = blocks_.Find(key)) return *known;

    TextBlock::Layout layout(pango_layout_new(Context()));
    SetFont(layout.get(), family, weight, language_);
    SetValidText(layout.get(), text);
    TextBlockPtr block = std::make_shared<TextBlock>(key, std::move(layout), rules);
    return blocks_.Add(std::move(key), std::move(block), text.size() + kCostPerBlock);
}

void Typesetter::SetLanguage(std::string language) {
    if (!SetVisible(language_, std::move(language))) return;
    context_.reset();
    ++revision_;
}

PangoContext* Typesetter::Context() {
    if (context_) return context_.get();
    // Pango's own font map holds nothing but loaded fonts, so sharing it makes later runs in a process start faster.
    context_.reset(pango_font_map_create_context(pango_cairo_font_map_get_default()));
    pango_context_set_language(context_.get(), pango_language_from_string(language_.c_str()));
    pango_context_set_round_glyph_positions(context_.get(), FALSE);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(context_.get(), options);
    cairo_font_options_destroy(options);
    return context_.get();
}

}  // namespace mosaria
