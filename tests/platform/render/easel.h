/*
 * The base for tests that look at pixels. A fixture starts an app with a 400 by 400 screen and
 * hangs a node on its stage; Put adds items to it, Look stores a screenshot in picture, and At,
 * InkArea and InkBounds read that stored picture. They know nothing of later changes until Look
 * runs again.
 */
#pragma once

#include "platform/device/screen.h"
#include "platform/render/renderer.h"
#include "platform/scene/stage.h"
#include "platform/ui/image.h"
#include "support/test_app.h"

namespace mosaria {

inline constexpr Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1};

inline ::testing::AssertionResult IsColor(Color actual, Color expected, float tolerance = 0.01f) {
    const Vec4 a{actual.r, actual.g, actual.b, actual.a};
    // One distance over all four channels, not a limit for each. The default of 0.01 is about two
    // and a half steps of a byte.
    if (glm::distance(a, Vec4(expected.r, expected.g, expected.b, expected.a)) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "it is " << a.r << ", " << a.g << ", " << a.b << ", " << a.a;
}

/// Red, green / blue, white, as one sees them, each `side` pixels square.
inline Bitmap Quadrants(int side) {
    Bitmap bitmap{Vec2i(2 * side)};
    for (int y = 0; y < 2 * side; ++y) {
        for (int x = 0; x < 2 * side; ++x) {
            const Color color = y < side ? (x < side ? kRed : kGreen) : (x < side ? kBlue : Color::White());
            // Pixels are appended row by row from the top, four bytes each, so the red and green
            // row comes first.
            for (const float channel : {color.r, color.g, color.b, color.a}) bitmap.pixels.push_back(channel * 255);
        }
    }
    return bitmap;
}

/// A black screen with a node on it whose units are the screen's pixels.
class Easel : public ::testing::Test {
protected:
    static constexpr int kSide = 400;

    Easel() { root.SetSize(Vec2(kSide)).SetScale(Screen::kWorldHeight / kSide); }

    static Node& Put(Node& parent, Rect rect) {
        // The rectangle counts from the parent's lower left corner, while scaling and turning go
        // about its own centre.
        return parent.AddChild("Item").Place(anchor::kBottomLeft, rect.Center(), rect.Size()).SetPivot(anchor::kCenter);
    }
    Node& Put(Rect rect) { return Put(root, rect); }

    void Look() { picture = app->Screenshot(); }
    // Draws without touching picture, for tests that ask about drawing itself.
    void DrawFrame() { Renderer::Current().DrawOffscreen(Stage::Current().Root()); }
    /// With y up, like the nodes.
    Color At(int x, int y) const { return picture.At(x, kSide - 1 - y); }

    /// How many pixels' worth of red there is.
    float InkArea() const {
        double sum = 0;
        // Reads the red byte alone: white counts as much as red, green and blue count as nothing,
        // and a half-lit pixel counts as half.
        for (std::size_t at = 0; at < picture.pixels.size(); at += 4) sum += picture.pixels[at] / 255.0;
        return static_cast<float>(sum);
    }
    Rect InkBounds() const {
        // Without ink these stay as they are, with min above max. The upper corner takes x + 1 and
        // y + 1, so that one lit pixel has a size of 1.
        Vec2 min(kSide), max(0);
        for (int y = 0; y < kSide; ++y) {
            for (int x = 0; x < kSide; ++x) {
                if (At(x, y).r < 0.1f) continue;
                min = glm::min(min, Vec2(x, y));
                max = glm::max(max, Vec2(x + 1, y + 1));
            }
        }
        return Rect::FromCorners(min, max);
    }

    // Has to stand before root, which is added to the stage that the app sets up.
    TestApp app{{.screenSize = Vec2i(kSide)}};
    Node& root = Stage::Current().Root().AddChild("Easel");
    Bitmap picture;
};

}  // namespace mosaria
