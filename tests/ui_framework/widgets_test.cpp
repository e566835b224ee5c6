/*
 * Checks widgets, screen fitting and small helpers against exact numbers. Cases that need a scene
 * create their own TestApp, hang nodes under its canvas, set up a component, then drive time and
 * touches through the app and read the nodes back. No state is shared between cases, so their
 * order does not matter. Pure helpers are called directly.
 */
#include "platform/device/screen.h"
#include "platform/headless/recording_audio.h"
#include "platform/scene/stage.h"
#include "platform/ui/image.h"
#include "services/service_nodes.h"
#include "support/test_app.h"
#include "ui_framework/fit/background_controllers.h"
#include "ui_framework/fit/fit_utils.h"
#include "ui_framework/fit/manual_grid_layout_controller.h"
#include "ui_framework/fit/safe_area.h"
#include "ui_framework/style/controls.h"
#include "ui_framework/utilities/color_utils.h"
#include "ui_framework/utilities/time_format_utils.h"
#include "ui_framework/utilities/utilities.h"
#include "ui_framework/widgets/button_scale_effect.h"
#include "ui_framework/widgets/center_item_scroll_rect.h"
#include "ui_framework/widgets/nested_scroll_rect.h"
#include "ui_framework/widgets/num_text_component.h"
#include "ui_framework/widgets/simple_rounded_image.h"
#include "ui_framework/widgets/toggle_slider.h"
#include "ui_framework/widgets/ui_grid_sprite_sheet_animator.h"

namespace mosaria {

namespace {

// The 80 by 70 texture is cut into 8 columns and 7 rows, so the node becomes 10 by 10. Frames run
// from the top row down while v counts from the bottom, so the row has to be turned over.
TEST(Widgets, ASpriteSheetPlaysFromTheTopLeftAndCanStopOnItsLastFrame) {
    TestApp app;
    const Node& node = app.AddCanvas().AddChild("Sheet", [](Node& sheet) {
        sheet.Add<RawImage>(Utilities::CreateTexture({80, 70}, Color::White()));
        sheet.Add<UIGridSpriteSheetAnimator>().loop = false;
    });
    EXPECT_EQ(node.Size(), Vec2(10));
    // At 40 frames a second this lands in the middle of frame 9, counted from 0, well away from a
    // frame change. That is the second column of the second row: u 1/8 and v 5/7, each moved
    // inwards by 0.001.
    app->Wait(9.5 / 40);
    EXPECT_TRUE(IsNear(node.Get<RawImage>()->UvRect().Min(), {0.126f, 5.0f / 7 + 0.001f}, 1e-5f));
    // All 56 frames take 1.4 seconds, so the last one, at the right end of the bottom row, must
    // still be showing.
    app->Wait(2);
    EXPECT_TRUE(IsNear(node.Get<RawImage>()->UvRect().Min(), {0.876f, 0.001f}, 1e-5f));
}

TEST(Widgets, APressClicksUnlessTheFingerMovedPastAnEnabledThreshold) {
    const struct {
        bool hasThreshold;
        float moved;
        int clicks;
    } cases[] = {{true, 4, 1}, {true, 5, 0}, {false, 5, 1}};
    for (const auto& [hasThreshold, moved, clicks] : cases) {
        // A new app for each case starts the count of played sounds from zero.
        TestApp app;
        BuildMainSceneServices(Stage::Current().Root());
        Node& button = app.AddCanvas().AddChild("Button");
        button.Add<HitArea>();
        button.Add<ButtonScaleEffect>().enableDragThreshold = hasThreshold;
        const Vec2 centre = ScreenCenter(button);
        app->Press(centre);
        app->Wait(0.2);
        EXPECT_EQ(button.Scale(), Vec2(0.9f));
        // The release itself brings the movement: 4 pixels still click, 5 do not, and with the
        // threshold off 5 click again. The scale recovers in every case.
        app->Release(centre + Vec2(moved, 0));
        app->Wait(0.2);
        EXPECT_EQ(button.Scale(), Vec2(1));
        EXPECT_EQ(app->Audio().Count("sounds/click"), clicks) << moved;
    }
}

TEST(Widgets, ANumberReplacesItsDigits) {
    TestApp app;
    auto& number = app.AddCanvas().AddChild("Number").Add<NumTextComponent>();
    number.numTextPrefab = [](Node& digit) { digit.Add<Image>(); };
    number.addSprite = LoadSprite("icons/plus");
    number.numSprites[3] = LoadSprite("icons/star");
    number.SetNumText("12345");
    number.SetNumText("+30");
    const auto images = number.GetNode().FindAllBelow<Image>();
    // The first text had five digits, so three images prove a replacement; appending would give
    // eight.
    ASSERT_EQ(images.size(), 3u);
    EXPECT_EQ(images[0]->GetSprite(), number.addSprite);
    EXPECT_EQ(images[1]->GetSprite(), number.numSprites[3]);
}

TEST(Widgets, ARoundedMeshCoversItsShapeOnce) {
    // A radius of 30 does not fit a height of 40 and is cut to 20. Four segments need five points
    // on each corner's arc, hence the 4 * 5.
    const Mesh mesh = BuildRoundedMesh({0, 0, 100, 40}, Rect::Unit(), 30, 4, Color::White());
    EXPECT_EQ(mesh.vertices.size(), 12u + 4 * 5);
    float area = 0;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto corner = [&](int offset) { return mesh.vertices[mesh.indices[i + offset]].position; };
        const Vec2 a = corner(1) - corner(0);
        const Vec2 b = corner(2) - corner(0);
        // Half the cross product is a triangle's area. Dropping its sign makes overlapping
        // triangles push the sum above the area of the shape.
        area += std::abs(a.x * b.y - a.y * b.x) / 2;
    }
    // The four corners together form a 16-sided polygon of radius 20: 16 / 2 * 20 * 20 * sin(22.5
    // degrees) = 1224.6.
    constexpr float kSixteenGon = 1224.6f;
    EXPECT_NEAR(area, 60 * 40 + kSixteenGon, 0.5f);
    for (const Vertex& vertex : mesh.vertices)
        EXPECT_TRUE(IsNear(vertex.uv, glm::clamp(vertex.position / Vec2(100, 40), 0.0f, 1.0f)));
}

TEST(Widgets, ASliderSwitchTakesTheSideThatIsTouched) {
    TestApp app;
    Node& node = app.AddCanvas().AddChild("Switch").SetSize({400, 120});
    node.Add<HitArea>();
    auto& slider = node.Add<ToggleSlider>();
    slider.handleSlideArea = &node;
    slider.handle = &node.AddChild("Handle");
    // One frame passes before the listener is added, so a change made while the switch starts up
    // is not recorded.
    app->Step();
    std::vector<bool> changes;
    slider.OnValueChanged.Subscribe(node, [&](bool on) { changes.push_back(on); });

    // The switch starts on, so the first tap on the right changes nothing. The left turns it off,
    // a second tap there is ignored, and the right turns it on again: two changes from four taps.
    for (const float x : {40, -40, -40, 40}) app->Tap(ScreenCenter(node) + Vec2(x, 0));
    EXPECT_EQ(changes, (std::vector{false, true}));
    EXPECT_EQ(slider.handle->AnchoredPosition().x, 200);
}

TEST(Widgets, ARowSnapsToFifthsAndLeavesVerticalDragsToItsList) {
    TestApp app;
    ScrollView& list = AddScrollView(app.AddCanvas(), "List", Axis::Vertical, Filling());
    Node& node = AddNode(list.Content().SetHeight(5000), "Row", AlongTop(2556));
    auto& row = node.Add<NestedScrollRect>(AddNode(node, "Content", At(anchor::kLeft, {0, 0}, {1179 + 2500, 100})));
    node.Add<CenterItemScrollRect>();

    app->Drag({450, 500}, {50, 500}, 0.3);
    app->Wait(1);
    EXPECT_NEAR(row.NormalizedPosition(), 0.4f, 1e-3f);
    // 0.5 lies midway between the stops at 0.4 and 0.6, and the lower one, index 2, is taken.
    EXPECT_EQ(CenterItemScrollRect::NearestIndex(0.5f), 2);
    // Only a clearly vertical drag goes to the list: 10 against 5 is passed on, 11 against 10
    // stays with the row.
    EXPECT_TRUE(row.ShouldForwardToParent({.delta = {5, 10}}));
    EXPECT_FALSE(row.ShouldForwardToParent({.delta = {10, 11}}));
}

TEST(ScreenFit, AGridScalesItsItemsAndKeepsSpareOnes) {
    TestApp app;
    Node& viewport = app.AddCanvas().AddChild("Viewport").SetSize({1080, 2000});
    auto& grid = viewport.Add<ManualGridLayoutController>();
    grid.scrollViewport = &viewport;
    grid.content = &viewport.AddChild("Content");
    grid.itemTemplate = [](Node&) {};
    const auto name = [](Node& item, int number) { item.SetName(std::to_string(number)); };

    grid.Build(std::vector{1, 2, 3, 4, 5}, name);
    // 0.96875 is 31/32, which a float holds exactly, so comparing for equality works.
    EXPECT_EQ(grid.CurrentScale(), 0.96875f);
    // With two columns, item 4 is second in the second row. Five items fill three rows and one
    // item fills one, so each further row adds 528: 560 + 2 * 528 = 1616.
    EXPECT_EQ(grid.content->FindChild("4")->AnchoredPosition(), Vec2(552, -560));
    EXPECT_EQ(grid.content->Size().y, 1616);
    grid.Build(std::vector{6}, name);
    // The item is still found by name: a shorter list switches spare items off instead of
    // destroying them.
    EXPECT_FALSE(grid.content->FindChild("2")->IsActive());
    EXPECT_EQ(grid.content->Size().y, 560);
}

TEST(ScreenFit, TabletsAndCutOuts) {
    // Size in inches decides: 2.7 by 6 is no tablet, 5 by 8 is one. A density of 0 gives no inches
    // and counts as no tablet.
    EXPECT_FALSE(IsTabletScreen({1080, 2400}, 400));
    EXPECT_TRUE(IsTabletScreen({1600, 2560}, 320));
    EXPECT_FALSE(IsTabletScreen({1600, 2560}, 0));

    TestApp app;
    Node& node = app.AddCanvas().AddChild("Safe").Fill();
    node.Add<SaveAreaAutoFit>();
    // Only the top and bottom insets matter: 50 of 1000 gives 0.05 and 100 of 1000 gives 0.9,
    // while the left 20 leaves the x anchors at 0 and 1.
    Screen::Current().Change({500, 1000}, 200, {.left = 20, .top = 100, .bottom = 50});
    EXPECT_TRUE(IsNear(node.AnchorMin(), {0, 0.05f}));
    EXPECT_TRUE(IsNear(node.AnchorMax(), {1, 0.9f}));
}

TEST(ScreenFit, ABackgroundIsScaledByItsModeAndCanBeBlurred) {
    using enum AdvancedBackgroundController::FitMode;
    TestApp app;
    Node& node = app.AddCanvas().AddChild("Background");
    const auto material = std::make_shared<Material>(FindShader(BackgroundBlurController::kShaderName));
    node.Add<Image>().SetMaterial(material);
    node.Add<BackgroundBlurController>();
    auto& background = node.Add<AdvancedBackgroundController>();
    // Each size keeps the 16:9 shape of 1920 by 1080. KeepAspectCrop takes the width, 1179 * 9 /
    // 16 = 663.2, and KeepAspectFit takes the height, 2556 * 16 / 9 = 4544.
    for (const auto& [mode, size] : {std::pair{KeepAspectCrop, Vec2(1179, 663.2f)},
                                     {KeepAspectFit, Vec2(4544, 2556)},
                                     {Center, Vec2(1920, 1080)}}) {
        background.SetFitMode(mode);
        EXPECT_TRUE(IsNear(node.Size(), size, 0.1f));
    }
    app->Step();
    EXPECT_EQ(material->GetFloat("_BlurSize"), 3);
    EXPECT_TRUE(app.Logged().Errors().empty());
}

// 90061 seconds are one day, one hour, one minute and one second, so the smaller two units must be
// dropped. Negative durations show as zero.
TEST(Utilities, DurationsShowTheirTwoLargestUnits) {
    for (const auto& [seconds, text] :
         {std::pair{90061, "1d 1h"}, {3661, "1h 1m"}, {61, "1m 1s"}, {59, "59s"}, {-5, "0s"}})
        EXPECT_EQ(TimeFormatUtils::FormatDayHour(seconds), text);
    TestApp app;
    // The 999 milliseconds are cut off, not rounded up, and leave slack should the clock move on
    // between the two readings.
    EXPECT_EQ(TimeFormatUtils::FormatCountdownFromUnix(UnixMilliseconds() + 61'999), "1m 1s");
    EXPECT_EQ(TimeFormatUtils::FormatCountdownFromUnix(0), "0s");
    EXPECT_EQ(TimeFormatUtils::FormatCountdownFromNow("15.06.2027"), "");
}

TEST(Utilities, ColoursDelaysAndDigests) {
    // Short forms double each digit, so f80 is FF8800. A fourth digit or pair is read past, since
    // the alpha comes from the argument.
    for (const char* orange : {"FF8800", "#f80", "F803", "#ff880011"})
        EXPECT_EQ(ColorUtils::ParseHexColor(orange, 0.5f), Color::Rgb(0xFF8800, 0.5f)) << orange;
    // "-12345" has the length of a colour, so a parser that accepts signed numbers would wrongly
    // take it.
    for (const char* unreadable : {"", "#", "12345", "red", "##fff", "-12345"})
        EXPECT_EQ(ColorUtils::ParseHexColor(unreadable, 0.5f), Color::White()) << unreadable;
    EXPECT_EQ(Utilities::CalculateDelay(false, 2, 1, 1), (CellDelays{240, 290}));
    EXPECT_EQ(Utilities::CalculateDelay(true, 2, 1, 1), (CellDelays{24, 29}));
    EXPECT_EQ(Utilities::CalculateMD5Hash("abc"), "900150983cd24fb0d6963f7d28e17f72");
}

}  // namespace

}  // namespace mosaria
