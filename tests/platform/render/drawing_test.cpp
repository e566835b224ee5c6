/*
 * Draws small scenes on the 400-pixel screen of Easel and measures the result. Typically a test
 * puts nodes on the screen, calls Look to take a picture and then asks At, InkArea or InkBounds
 * about it, so a later change to a node shows in these after another Look. Other checks count draw
 * calls or the changes that drawing itself brings about. The last test works on a Raster alone,
 * without a screen.
 */
#include <numbers>

#include "easel.h"
#include "platform/core/changes.h"
#include "platform/ui/group.h"

namespace mosaria {
namespace {

using Drawing = Easel;
constexpr float kPi = std::numbers::pi_v<float>;

constexpr const char* kHalfFilledSvg = R"(<svg xmlns="http://www.w3.org/2000/svg" stroke-width="9" viewBox="0 0 24 12">
<rect width="12" height="12" fill="white"/></svg>)";

TEST_F(Drawing, ShapesCoverExactlyTheirAreaWithNoSeamsOrOverlaps) {
    // Each corner loses a square of side radius and gets a quarter of a circle back, which takes
    // (4 - pi) * radius * radius off the four together: about 773 of 20,000 for a radius of 30.
    const auto rounded = [](float width, float height, float radius) {
        return width * height - (4 - kPi) * radius * radius;
    };
    const struct {
        Vec2 size;
        // An outline of 6 leaves a hole that is 12 smaller each way with a radius 6 smaller, hence
        // 188 by 88 and 24. Softness blurs the edge evenly to both sides, so the area stays as it
        // was.
        float radius, outline, softness, fill, degrees, area;
    } cases[] = {{{200, 100}, 0, 0, 0, 1, 0, 20'000},
                 {{200, 100}, 0, 0, 0, 1, 33, 20'000},
                 {{200, 100}, 30, 0, 0, 1, 90, rounded(200, 100, 30)},
                 {{200, 100}, kFullyRounded, 0, 0, 1, 0, rounded(200, 100, 50)},
                 {{100, 200}, kFullyRounded, 0, 0, 1, 0, rounded(200, 100, 50)},
                 {{200, 100}, 30, 0, 0, 0.5f, 0, rounded(200, 100, 30) / 2},
                 {{200, 100}, 30, 6, 0, 1, 0, rounded(200, 100, 30) - rounded(188, 88, 24)},
                 {{200, 100}, 0, 6, 0, 1, 0, 20'000 - 188 * 88},
                 {{30, 30}, kFullyRounded, 0, 0, 1, 10, kPi * 225},
                 {{200, 200}, 40, 0, 10, 1, 0, rounded(200, 200, 40)}};
    for (const auto& [size, radius, outline, softness, fill, degrees, area] : cases) {
        root.DestroyChildren();
        // A place between pixels, so that edges cut through pixels instead of falling on their
        // borders by luck.
        Node& node = Put({0, 0, size.x, size.y}).SetAnchoredPosition({200.3f, 199.6f}).SetRotation(degrees);
        // Half-transparent paint gives mistakes away: where two parts overlap, 0.6 becomes 0.84
        // and the ink grows, and a seam makes it shrink. Dividing by 0.6 below turns ink back into
        // area.
        auto& image = node.Add<Image>(Color::White().WithAlpha(0.6f), radius);
        image.SetOutline(outline);
        image.SetSoftness(softness);
        image.SetFill(fill);
        Look();
        EXPECT_NEAR(InkArea() / 0.6f, area, area * 0.004f) << size << " radius " << radius << " at " << degrees;
    }
}

TEST_F(Drawing, TurnedEdgesAreSmoothAndUprightNeighboursLeaveNoGap) {
    Put({10.3f, 10, 50.2f, 50}).Add<Image>(kRed);
    Put({60.5f, 10, 50, 50}).Add<Image>(kRed);
    Put({100, 200, 200, 100}).SetRotation(5).Add<Image>(kRed);
    Look();
    // Both rectangles meet at 60.5, inside column 60, which must still be fully red. So must
    // column 10, although the first one starts at 10.3: upright edges end on whole pixels and are
    // not blended.
    for (int x = 10; x < 110; ++x) EXPECT_TRUE(IsColor(At(x, 30), kRed)) << x;
    int partlyCovered = 0;
    // The upper edge rises by about 9 pixels over these 100 columns and stays between 280 and 320.
    // A hard edge would leave no pixel partly covered.
    for (int x = 150; x < 250; ++x)
        for (int y = 280; y < 320; ++y) partlyCovered += At(x, y).r > 0.1f && At(x, y).r < 0.9f;
    EXPECT_GT(partlyCovered, 70);
}

TEST_F(Drawing, GroupsMultiplyAndClipsIntersect) {
    Node& outer = Put({100, 100, 200, 200});
    outer.Add<Clip>();
    outer.Add<Group>().SetAlpha(0.5f);
    // Relative to outer, so on the screen it spans 200 to 400 across and 50 to 250 up. What it
    // shares with outer is 100 wide and 150 high, the bounds expected below; the alphas give 0.5 *
    // 0.4 = 0.2.
    Node& inner = Put(outer, {100, -50, 200, 200});
    inner.Add<Clip>();
    auto& group = inner.Add<Group>();
    group.SetAlpha(0.4f);
    // Large enough to fill both clips even when turned by 20 degrees, so the bounds come from the
    // clips alone.
    Node& content = Put(inner, {-500, -500, 1000, 1000});
    content.Add<Image>(kRed);
    for (const float degrees : {0.0f, 20.0f}) {
        content.SetRotation(degrees);
        Look();
        EXPECT_EQ(InkBounds(), (Rect{200, 100, 100, 150}));
        EXPECT_TRUE(IsColor(At(250, 150), {0.2f, 0, 0, 1}));
    }
    group.SetAlpha(0);
    Look();
    EXPECT_EQ(Renderer::Current().LastFrame().drawCalls, 0);
}

TEST_F(Drawing, LeavingOutWhatIsHiddenDoesNotChangeThePicture) {
    const TexturePtr texture = Texture::FromBitmap(Quadrants(8));
    Put({0, 0, kSide, kSide}).Add<Image>().SetGradient(kRed, kBlue);
    Put({20, 20, 300, 300}).Add<RawImage>(texture).SetCornerRadius(30);
    Put({60, 60, 260, 200}).Add<Image>(Color::Black().WithAlpha(0.5f), 20).SetSoftness(20);
    Put({80, 80, 220, 160}).Add<Image>(kGreen, 20);
    Put({200, 0, 100, 380}).Add<RawImage>(texture);
    Put({0, 150, 400, 20}).Add<Image>(kBlue.WithAlpha(0.5f));
    Look();
    // A copy, because the next Look overwrites picture.
    const Bitmap optimised = picture;
    // Nothing is opaque now, so everything is drawn.
    root.Add<Group>().SetAlpha(0.9999f);
    Look();
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x)
            ASSERT_TRUE(IsColor(optimised.At(x, y), picture.At(x, y), 0.02f)) << x << ' ' << y;
}

TEST_F(Drawing, AlikeGraphicsShareACallWithoutChangingWhatIsOnTop) {
    const TexturePtr green = Texture::FromBitmap(Bitmap::Filled({2, 2}, kGreen));
    // Forty pairs, half of them beyond the right edge. No pair touches the next, so all reds may
    // be drawn first and all greens after them: two calls.
    for (float x = 0; x < 2 * kSide; x += 20) {
        Put({x, 0, 18, 18}).Add<Image>(kRed);
        Put({x, 0, 9, 9}).Add<RawImage>(green);
    }
    Look();
    EXPECT_EQ(Renderer::Current().LastFrame().drawCalls, 2);
    // Lies over the first green square. If it joined the call of the reds, which it resembles, the
    // green would cover it.
    Put({0, 0, 4, 4}).Add<Image>(kBlue);
    Look();
    EXPECT_TRUE(IsColor(At(2, 2), kBlue));
    EXPECT_TRUE(IsColor(At(386, 6), kGreen));
    EXPECT_TRUE(IsColor(At(392, 12), kRed));
}

TEST_F(Drawing, PicturesAreUprightAndFitTheirRectangles) {
    const TexturePtr texture = Texture::FromBitmap(Quadrants(20));
    // The border of 30 passes the middle of the 40-pixel picture, so with Sliced the stretched
    // part comes from the right half and the lower left shows white. Contain makes it 200 by 200
    // in the middle, which leaves the left edge black.
    auto& image = Put({0, 0, 400, 200}).Add<Image>(Sprite::FromTexture(texture, Rect::Unit(), {30, 5, 5, 5}));
    auto& window = Put({0, 300, 100, 100}).Add<RawImage>(texture);
    window.SetUvRect({0.5f, 0.5f, 0.5f, 0.5f});
    const struct {
        Image::Fit fit;
        Color topLeft, inside;
    } cases[] = {{Image::Fit::Stretch, kRed, kBlue},
                 {Image::Fit::Contain, Color::Black(), kBlue},
                 {Image::Fit::Sliced, kRed, Color::White()}};
    for (const auto& [fit, topLeft, inside] : cases) {
        image.SetFit(fit);
        Look();
        EXPECT_TRUE(IsColor(At(5, 195), topLeft)) << static_cast<int>(fit);
        EXPECT_TRUE(IsColor(At(150, 50), inside)) << static_cast<int>(fit);
    }
    EXPECT_TRUE(IsColor(At(50, 350), kGreen));
}

TEST_F(Drawing, APictureWithMipmapsIsNeitherBlurredNorAliased) {
    // Stripes two pixels wide: the second level still has them, the third is plain grey.
    Bitmap stripes = Bitmap::Filled({512, 512}, Color::Black());
    // Writes the red byte of each pixel. As 512 is a multiple of 4, the stripes line up from row
    // to row.
    for (std::size_t pixel = 0; pixel < stripes.pixels.size() / 4; ++pixel)
        stripes.pixels[4 * pixel] = pixel & 2 ? 255 : 0;
    const TexturePtr texture = Texture::FromBitmap(stripes, {.mipmaps = true});
    Put({0, 0, 170, 170}).Add<RawImage>(texture);
    Put({0, 200, 70, 70}).Add<RawImage>(texture);
    Look();
    // The largest distance from middle grey along a row: near 0.5 for clear stripes, 0 for plain
    // grey.
    const auto contrast = [&](int y) {
        float most = 0;
        for (int x = 0; x < 70; ++x) most = std::max(most, std::abs(At(x, y).r - 0.5f));
        return most;
    };
    // At 170 pixels the picture is shrunk about 3 times, which falls between the second and third
    // levels, so some stripes must remain. At 70 it is shrunk over 7 times and must be even grey.
    EXPECT_GT(contrast(10), 0.2f);
    EXPECT_LT(contrast(210), 0.02f);
}

TEST_F(Drawing, AModifierGetsTheFourCornersInTheNodesSpace) {
    struct Lift : MeshModifier {
        void ModifyMesh(Mesh& mesh) override {
            ASSERT_EQ(mesh.vertices.size(), 4u);
            // The origin is the pivot in the node's centre, so the upper left corner of 100 by 50
            // is (-50, 25).
            EXPECT_EQ(mesh.vertices[1].position, Vec2(-50, 25));
            for (Vertex& vertex : mesh.vertices) vertex.position.y += 300;
        }
    };
    // Starts below the screen. Moving the mesh up by 300 brings it into view, so the node may not
    // be left out on account of its own rectangle.
    Node& node = Put({0, -200, 100, 50});
    node.Add<RawImage>(Texture::FromBitmap(Bitmap::Filled({1, 1}, kRed)));
    node.Add<Lift>();
    Look();
    EXPECT_EQ(InkBounds(), (Rect{0, 100, 100, 50}));
}

TEST_F(Drawing, ADrawingIsSharpAtAnySize) {
    const SpritePtr sprite = Sprite::FromSvg(kHalfFilledSvg);
    ASSERT_EQ(sprite->NativeSize(), Vec2(24, 12));
    Node& node = Put({180.3f, 190.3f, 24, 12});
    node.Add<Image>(sprite, kRed);
    for (const float scale : {1.0f, 12.0f}) {
        node.SetScale(scale);
        Look();
        // The white part is the left half of the 24 by 12 drawing. The bounds are exact although
        // the node lies between pixels, and the stroke width adds nothing, as no stroke is
        // painted.
        EXPECT_EQ(InkBounds().Size(), Vec2(12 * scale));
        EXPECT_NEAR(InkArea(), 144 * scale * scale, 1);
    }
    EXPECT_EQ(Sprite::FromSvg("<svg"), nullptr);
    EXPECT_EQ(LoadSprite("icons/no_such_icon"), nullptr);
}

TEST_F(Drawing, ScalingAsksForOneMoreFrameAndStillnessForNone) {
    Node& node = Put({100, 100, 48, 24});
    node.Add<Image>(Sprite::FromSvg(kHalfFilledSvg));
    // Counts just the changes made while drawing, not those made by setting up or scaling the
    // node.
    const auto asksForAnother = [&] {
        const auto before = ChangeCount();
        DrawFrame();
        return ChangeCount() != before;
    };
    EXPECT_FALSE(asksForAnother());
    node.SetScale(1.1f);
    EXPECT_TRUE(asksForAnother());
    EXPECT_FALSE(asksForAnother());
}

TEST(Raster, AScaleTweenRasterisesAFewTimesAndEndsExact) {
    Raster raster;
    int renewals = 0;
    for (int frame = 0; frame <= 60; ++frame) {
        // With false it may keep a density that is close enough, so 61 steps from 30 to 100 renew
        // it a few times. With true it has to return the exact one.
        const auto density = raster.DensityToRenewAt(Lerp(30, 100, frame / 60.0f), false);
        raster.density = density.value_or(raster.density);
        renewals += density.has_value();
    }
    EXPECT_LE(renewals, 4);
    EXPECT_EQ(raster.DensityToRenewAt(100, true), 100);
}

}  // namespace
}  // namespace mosaria
