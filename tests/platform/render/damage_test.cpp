/*
 * Checks how a changed frame is redrawn in part. ChangedAreas compares two lists of drawn items,
 * RegionToRedraw turns areas into a few rectangles on whole pixels, and both are tested on plain
 * values without an app. The last test runs an app and changes what a texture or the backdrop
 * holds, then reads the frame to see that the new pixels arrived.
 */
#include "platform/render/damage.h"

#include <gtest/gtest.h>

#include "easel.h"
#include "platform/core/changes.h"
#include "platform/render/offscreen.h"
#include "platform/render/shader.h"

namespace mosaria {
namespace {

constexpr Rect kScreen{0, 0, 1000, 2000};
constexpr Rect kA{10, 10, 50, 50};
constexpr Rect kB{300, 300, 40, 40};
constexpr Rect kC{600, 900, 30, 30};

DrawnItem Item(std::uint64_t look, const Rect& bounds) {
    return {look, bounds};
}

TEST(Damage, OnlyItemsThatChangedMovedOrChangedPlaceInTheOrderCount) {
    const std::vector<DrawnItem> frame{Item(1, kScreen), Item(2, kA), Item(3, kB), Item(4, kC)};
    // Edits a copy, so that frame stays the common starting point of the cases.
    const auto with = [&](auto change) {
        std::vector<DrawnItem> changed = frame;
        change(changed);
        return changed;
    };
    const Rect moved{400, 400, 40, 40};
    const struct {
        std::vector<DrawnItem> after;
        // Areas of the new list come first, those of the old one after them. An item moved away
        // from kB gives {moved, kB}, since the place it left needs drawing as much as the one it
        // took. A removed item gives just its old area, an added one just its new area.
        std::vector<Rect> areas;
    } cases[] = {
        {frame, {}},
        {with([](auto& items) { items[2].look = 30; }), {kB, kB}},
        {with([&](auto& items) { items[2].bounds = moved; }), {moved, kB}},
        {with([](auto& items) { items.erase(items.begin() + 1); }), {kA}},
        {with([](auto& items) { items.push_back(Item(5, kA)); }), {kA}},
        // Drawn in another order, the two may cover each other otherwise.
        {with([](auto& items) { std::swap(items[1], items[3]); }), {kB, kA, kA, kB}},
        // Changes at both ends leave what lies between them alone.
        {with([](auto& items) { items[1].look = 20, items[3].look = 40; }), {kA, kC, kA, kC}},
    };
    for (const auto& [after, areas] : cases) EXPECT_EQ(ChangedAreas(frame, after), areas);
}

TEST(Damage, TheRegionHoldsEveryAreaOnWholePixelsAndIsFewOrWhole) {
    const Rect inPart{10.4f, 20.6f, 5, 5};
    const struct {
        std::vector<Rect> areas;
        // Edges go outwards to whole pixels, then one pixel further, and are cut off at the
        // screen: 10.4 to 15.4 becomes 9 to 17, and -20 to 10 becomes 0 to 11. An area of 900 by
        // 1200 is more than half of the screen and ends as all of it.
        std::vector<Rect> region;
    } cases[] = {
        {{}, {}},
        // A margin of a pixel around whole pixels.
        {{inPart}, {Rect::FromCorners({9, 19}, {17, 27})}},
        {{{-20, -20, 30, 30}}, {{0, 0, 11, 11}}},
        {{{2000, 0, 10, 10}}, {}},
        // Overlapping or close areas are drawn as one.
        {{kA, {20, 20, 50, 50}}, {{9, 9, 62, 62}}},
        {{kA, kB}, {{9, 9, 52, 52}, {299, 299, 42, 42}}},
        {{{0, 0, 900, 1200}}, {kScreen}},
        // Far apart, in opposite corners.
        {{{0, 0, 10, 10}, {980, 1980, 20, 20}}, {{0, 0, 11, 11}, {979, 1979, 21, 21}}},
        // A thin row is cheap to draw whole.
        {{{0, 0, 1, 1}, {100, 0, 1, 1}, {200, 0, 1, 1}}, {{0, 0, 202, 2}}},
    };
    for (const auto& [areas, region] : cases) EXPECT_EQ(RegionToRedraw(areas, kScreen), region);
}

TEST(Damage, ManyScatteredAreasEndAsAFewRectanglesThatHoldThemAll) {
    // Eighteen squares of 20 pixels with gaps of 280 between them, so none overlap or lie close,
    // and yet they must be joined.
    std::vector<Rect> areas;
    for (int row = 0; row < 6; ++row)
        for (int column = 0; column < 3; ++column) areas.push_back({100.0f + 300 * column, 100.0f + 300 * row, 20, 20});
    const std::vector<Rect> region = RegionToRedraw(areas, kScreen);
    EXPECT_LE(region.size(), 4);
    // The whole screen would hold all the areas too, so that easy answer is ruled out.
    EXPECT_NE(region, std::vector{kScreen});
    // An area lies inside a rectangle when their intersection is the area itself. One rectangle
    // has to hold it whole; being split between two does not count.
    for (const Rect& area : areas)
        EXPECT_TRUE(std::ranges::any_of(region, [&](const Rect& rect) { return rect.Intersection(area) == area; }))
            << area.x << ", " << area.y;
}

TEST(Damage, AChangeSeenOnlyInWhatATextureHoldsOrInTheBackdropIsDrawn) {
    constexpr int kSide = 100;
    TestApp app({.screenSize = Vec2i(kSide), .checksDrawing = true});
    Node& root = Stage::Current().Root().AddChild("Easel");
    root.SetSize(Vec2(kSide)).SetScale(Screen::kWorldHeight / kSide);
    // Centred on (30, 30) with the pivot in the middle, so an item that is scaled down still
    // covers the pixel that is read.
    const auto put = [&root]() -> Node& {
        return root.AddChild("Item").Place(anchor::kBottomLeft, Vec2(30), Vec2(20)).SetPivot(anchor::kCenter);
    };
    const auto filled = [](Color color) {
        const TexturePtr texture = Texture::Target({64, 64}, PixelFormat::RGBA8);
        ClearTarget(*texture, color);
        return texture;
    };

    // Each shows something red at (30, 30) and then makes it blue in a way that only what a texture holds, or the
    // backdrop, tells.
    const struct {
        const char* what;
        // Builds the scene and returns the change to make later. The returned functions hold their
        // textures by value, because the locals of show are gone when they run.
        std::function<std::function<void()>()> show;
    } cases[] = {
        {"a picture that is drawn into",
         [&] {
             const TexturePtr picture = filled(kRed);
             put().Add<RawImage>(picture);
             return [=] { ClearTarget(*picture, kBlue); };
         }},
        {"a texture of a material that is drawn into",
         [&] {
             const TexturePtr mask = filled(kRed);
             auto material = std::make_shared<Material>(std::make_shared<Shader>(
                 Shader{"mask", "uniform sampler2D _Mask; vec4 Shade() { return texture(_Mask, uv); }"}));
             material->SetTexture("_Mask", mask);
             put().Add<Image>().SetMaterial(material);
             return [=] { ClearTarget(*mask, kBlue); };
         }},
        {"smaller levels that are made again after the picture was drawn into",
         [&] {
             const TexturePtr picture = filled(kRed);
             picture->GenerateMipmaps();
             // 20 units at a scale of 0.2 are 4 pixels for a picture of 64, so it is drawn from
             // one of the smaller levels and not from the one that ClearTarget fills.
             put().SetScale(0.2f).Add<RawImage>(picture);
             return [=, &app] {
                 // The small picture still shows the old level; then that level is made again.
                 ClearTarget(*picture, kBlue);
                 MarkChanged();
                 app->Step();
                 picture->GenerateMipmaps();
             };
         }},
        {"the backdrop",
         [&] {
             auto& backdrop = root.AddChild("Backdrop").Fill().Add<Image>(kRed);
             // A reference is enough here: the image belongs to the tree and stays until the next
             // case destroys the children.
             return [&backdrop] { backdrop.SetColor(kBlue); };
         }},
    };
    for (const auto& [what, show] : cases) {
        root.DestroyChildren();
        const std::function<void()> change = show();
        app->Step(3);
        // Rows of the frame run downwards, so a height of 30 is row 100 - 1 - 30 = 69. This one
        // asserts, because blue afterwards proves nothing unless red was there before.
        ASSERT_TRUE(IsColor(Renderer::Current().ReadFrame().At(30, kSide - 1 - 30), kRed)) << what;
        change();
        // Marked by hand in each case, so the test is about what gets drawn and does not depend on
        // the change having been noticed by itself.
        MarkChanged();
        app->Step();
        EXPECT_TRUE(IsColor(Renderer::Current().ReadFrame().At(30, kSide - 1 - 30), kBlue)) << what;
        EXPECT_EQ(app->DrawingMismatches(), 0) << what;
    }
}

}  // namespace
}  // namespace mosaria
