#pragma once

#include "platform/ui/text.h"

namespace mosaria {

// The look of the game: calm and bright, so that the pictures carry the colour. Lengths are canvas units.

namespace palette {
inline constexpr Color kPage = Color::Rgb(0xF7F6F9);
inline constexpr Color kCard = Color::White();
inline constexpr Color kInk = Color::Rgb(0x24302A);
inline constexpr Color kQuietInk = Color::Rgb(0x6B7570);
inline constexpr Color kAccent = Color::Rgb(0x3F8560);
/// Behind accent-coloured text and icons.
inline constexpr Color kAccentTint = Color::Rgb(0xE3F0E8);
inline constexpr Color kDiamond = Color::Rgb(0x3FA9F5);
/// Stars, and whatever is new.
inline constexpr Color kStar = Color::Rgb(0xF5A623);
/// Whatever is had for watching an ad.
inline constexpr Color kAd = Color::Rgb(0xF0951A);
/// Dividers, empty tracks, and the place of a picture that is on its way.
inline constexpr Color kMist = Color::Rgb(0xE8E9EC);
/// The place of a picture in the lists while it is on its way: lighter than the page, so a screen that is still
/// loading stays bright.
inline constexpr Color kThumbnailPlaceholder = Color::Rgb(0xFEFBFF);
/// The place of a collection's cover while it is on its way.
inline constexpr Color kCoverPlaceholder = Color::Rgb(0xF2F2F2);
/// Behind a large cover, a banner's or a collection's, until its picture comes.
inline constexpr Color kBlankCover = Color::Rgb(0xA9D3BB);
/// Switched-off and not-yet-earned things.
inline constexpr Color kFaint = Color::Rgb(0xCBD0CF);
inline constexpr Color kBackdrop = Color::Black().WithAlpha(0.55f);
inline constexpr Color kShadow = kInk.WithAlpha(0.10f);
}  // namespace palette

namespace metrics {
inline constexpr float kMargin = 47;
inline constexpr float kGap = 40;
inline constexpr float kCardRadius = 36;
inline constexpr float kPopupRadius = 56;
/// Nothing tappable is smaller.
inline constexpr float kTouchSize = 120;
inline constexpr float kIconSize = 64;
inline constexpr Vec2 kButtonSize{680, 148};
inline constexpr Vec2 kSwitchSize{160, kTouchSize};
inline constexpr float kTopBarHeight = 200;
inline constexpr float kPopupWidth = 980;
inline constexpr float kPopupPadding = 72;
/// From the top of a popup's card to its body.
inline constexpr float kPopupTitleHeight = 216;

inline constexpr float kSlideSeconds = 0.32f;
inline constexpr float kPopupSeconds = 0.24f;
}  // namespace metrics

/// A text style that is varied by chaining: `text_style::kBody.In(palette::kQuietInk).Left().Wrapped()`.
struct LabelStyle : TextStyle {
    constexpr LabelStyle In(Color ink) const { return {{size, weight, ink, alignment, wrap}}; }
    constexpr LabelStyle Size(float em) const { return {{em, weight, color, alignment, wrap}}; }
    constexpr LabelStyle Bold() const { return {{size, FontWeight::Bold, color, alignment, wrap}}; }
    constexpr LabelStyle Wrapped() const { return {{size, weight, color, alignment, true}}; }
    constexpr LabelStyle Aligned(Vec2 point) const { return {{size, weight, color, point, wrap}}; }
    constexpr LabelStyle Left() const { return Aligned(anchor::kLeft); }
    constexpr LabelStyle Right() const { return Aligned(anchor::kRight); }
};

/// All centred, on one line.
namespace text_style {
inline constexpr LabelStyle kHeadline{{80, FontWeight::Bold, palette::kInk}};
inline constexpr LabelStyle kTitle{{64, FontWeight::Bold, palette::kInk}};
inline constexpr LabelStyle kButton{{52, FontWeight::Bold, palette::kInk}};
inline constexpr LabelStyle kBody{{44, FontWeight::Regular, palette::kInk}};
inline constexpr LabelStyle kCaption{{36, FontWeight::Regular, palette::kQuietInk}};
}  // namespace text_style

}  // namespace mosaria
