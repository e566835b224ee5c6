/*
 * Sends small striped pictures through encoding, decoding, resizing, cropping and SVG drawing,
 * then checks sizes and single pixels. Stripes supplies colours that are known at any column, so
 * expected values can be worked out by hand.
 */
#include "platform/io/bitmap.h"

#include <gtest/gtest.h>

namespace mosaria {
namespace {

using namespace std::string_literals;

/// Columns of two colours in turn, each `width` wide.
Bitmap Stripes(Vec2i size, int width, std::array<std::uint8_t, 4> first, std::array<std::uint8_t, 4> second) {
    Bitmap bitmap{size};
    for (int i = 0; i < size.x * size.y; ++i) {
        // With a width of 32, column 40 gives 40 / 32 = 1, which is odd, so it takes the second
        // colour.
        const auto& pixel = i % size.x / width % 2 ? second : first;
        bitmap.pixels.insert(bitmap.pixels.end(), pixel.begin(), pixel.end());
    }
    return bitmap;
}

// The `s` suffix keeps the zero bytes; a plain C string would end at the first.
const std::string kOnePixelWebP = "RIFF\x1A\0\0\0WEBPVP8L\x0D\0\0\0\x2F\0\0\0\x10\x07\x10\x11\x11\x88\x88\xFE\x07\0"s;

TEST(Bitmap, ComesBackFromItsFilesAndIsScaledDownWhenTooLarge) {
    const Bitmap picture = Stripes({64, 32}, 32, {255, 0, 0, 255}, {0, 0, 255, 128});
    EXPECT_EQ(DecodeImage(*EncodePng(picture))->pixels, picture.pixels);
    // The limit of 16 applies to the longer side, so 64 x 32 becomes 16 x 8. JPEG is lossy, hence
    // the tolerance below.
    const auto jpeg = DecodeImage(*EncodeJpeg(picture), 16);
    ASSERT_TRUE(jpeg);
    EXPECT_EQ(jpeg->size, Vec2i(16, 8));
    EXPECT_NEAR(jpeg->At(2, 2).r, 1, 0.03);
    EXPECT_EQ(DecodeImage(kOnePixelWebP)->size, Vec2i(1, 1));
}

TEST(Bitmap, FilesThatAreCutShortAbsurdOrNoPictureAreFailures) {
    const Bitmap picture = Stripes({32, 32}, 3, {255, 0, 0, 255}, {0, 0, 255, 255});
    for (const std::string& file : {*EncodePng(picture), *EncodeJpeg(picture), kOnePixelWebP})
        for (std::size_t length = 0; length < file.size(); ++length)
            ASSERT_FALSE(DecodeImage(file.substr(0, length))) << length << " of " << file.size();

    std::string huge = *EncodeJpeg(picture);
    // In a JPEG frame header the height and width, two bytes each, begin five bytes after the
    // start of the marker. 0x7FFF is 32767.
    huge.replace(huge.find("\xFF\xC0") + 5, 4, "\x7F\xFF\x7F\xFF");
    EXPECT_EQ(DecodeImage(huge).Error().message, "The picture claims a size of 32767 x 32767");
    EXPECT_FALSE(DecodeImage(EncodePng(picture)->replace(45, 8, "scramble")));
    EXPECT_FALSE(DecodeImage("<html>Not found</html>"));
}

TEST(Bitmap, ResizingNeitherAliasesNorBleedsInvisibleColour) {
    // Each new column covers about 11 one-pixel stripes and must average them to grey; picking
    // single columns would give bands.
    const Bitmap grey = Resized(Stripes({400, 90}, 1, {0, 0, 0, 255}, {255, 255, 255, 255}), {37, 70});
    for (int x = 0; x < grey.size.x; ++x) EXPECT_NEAR(grey.At(x, 69).g, 0.5, 0.04) << x;

    const Bitmap edge = Resized(Stripes({2, 1}, 1, {255, 0, 0, 255}, {0, 255, 0, 0}), {9, 3});
    EXPECT_NEAR(edge.At(4, 1).a, 0.5, 0.01);
    // Halfway to the invisible green the colour is still pure red, so colours are weighted by
    // their alpha.
    EXPECT_EQ(edge.At(4, 1).WithAlpha(1), Color::Rgb(0xFF0000));
}

TEST(Bitmap, CropsAreClampedAndDrawingsFitTheirSize) {
    const Bitmap part = Cropped(Stripes({8, 8}, 4, {0, 0, 0, 255}, {255, 255, 255, 255}), {3, 6}, {100, 100});
    // From (3, 6) only 8 - 3 = 5 columns and 8 - 6 = 2 rows remain. Source column 3 is the last
    // black one.
    EXPECT_EQ(part.size, Vec2i(5, 2));
    EXPECT_EQ(part.At(0, 1), Color::Black());
    EXPECT_EQ(part.At(1, 1), Color::White());

    const auto drawn =
        RasteriseSvg(R"(<svg width="24" height="12"><rect width="24" height="12" fill="#00ff00"/></svg>)", {100, 100});
    ASSERT_TRUE(drawn);
    // 24 x 12 grows by 100 / 24 to fill the width, which makes the height 50.
    EXPECT_NEAR(drawn->size.y, 50, 1);
    EXPECT_EQ(drawn->At(99, 25), Color::Rgb(0x00FF00));
}

}  // namespace
}  // namespace mosaria
