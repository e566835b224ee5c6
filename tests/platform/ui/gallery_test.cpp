/*
 * Builds one page that holds shapes, buttons, toggles, a dropdown, a slider and a long list, and
 * lays it out at two screen sizes. Each helper adds its part to the same column, which stacks them
 * from top to bottom. The test then checks that the page stops changing, that its wanted height
 * fits the canvas and that no error was logged.
 */
#include "platform/core/changes.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/group.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/toggle.h"
#include "platform/ui/virtual_list.h"
#include "support/test_app.h"

namespace mosaria {
namespace {

constexpr Color kAccent = Color::Rgb(0x3F8560);
constexpr Color kTrack = Color::Rgb(0xDDE3DF);
// These serve as button labels, dropdown options and list rows, so text that runs right to left,
// combines marks or has no spaces passes through each of those widgets.
constexpr const char* kScripts[] = {"Jigsaw puzzle", "أحجية الصور", "जिग्सॉ पहेली", "จิ๊กซอว์ปริศนา", "拼图游戏"};

// L has to be a layout with a `spacing` that takes a Vec2. FitContent makes the section as high as
// its children need, so the page's column can stack sections of unknown height.
template <class L>
Node& AddSection(Node& page) {
    Node& section = page.AddChild("Section");
    section.Add<L>().spacing = Vec2(30);
    section.Add<FitContent>(FitContent::Axes::Height);
    return section;
}

Node& AddPill(Node& parent, const char* text, Color fill, Color ink) {
    // The label keeps 20 units free on each side, which leaves 300 by 80 for the text. Callers add
    // the behaviour, such as Button or Toggle, to the returned node.
    Node& pill = parent.AddChild(text).SetSize({340, 120});
    pill.Add<Image>(fill, kFullyRounded);
    pill.AddChild("Label").Fill(Insets::All(20)).Add<Text>(text, TextStyle{.weight = FontWeight::Bold, .color = ink});
    return pill;
}

void AddShapes(Node& page) {
    Node& grid = AddSection<GridLayout>(page);
    // The grid sizes its cells, so the shapes below set no size of their own.
    grid.Get<GridLayout>()->cellSize = Vec2(190);
    const auto shape = [&](float radius) -> Image& { return grid.AddChild("Shape").Add<Image>(kAccent, radius); };
    shape(kFullyRounded).SetOutline(12);
    shape(36).SetSoftness(20);
    shape(36).SetGradient(Color::White(), Color::Black());
    shape(36).SetFill(0.6f);
    // A bitmap of two by two pixels made in memory stands for a picture, so the test needs no
    // image file.
    auto& picture =
        grid.AddChild("Picture").Add<RawImage>(Texture::FromBitmap(Bitmap::Filled({2, 2}, Color::Rgb(0xF5A623))));
    picture.SetCornerRadius(36);
    picture.GetNode().SetRotation(10);
}

void AddControls(Node& page) {
    Node& buttons = AddSection<WrapLayout>(page);
    for (const char* text : kScripts) AddPill(buttons, text, kAccent, Color::White()).Add<Button>();

    Node& toggles = AddSection<RowLayout>(page);
    // The toggles are given the group's address, so it is added first.
    auto& group = toggles.Add<ToggleGroup>();
    AddPill(toggles, "On", kAccent, Color::White()).Add<Toggle>(true).SetGroup(&group);
    AddPill(toggles, "Off", kTrack, Color::Black()).Add<Toggle>().SetGroup(&group);
    // The dropdown writes its choice into an existing text. FindBelow finds the label that AddPill
    // made, and its result is dereferenced unchecked, so a pill without a label would break this.
    Node& choice = AddPill(toggles, "Dropdown", Color::White(), Color::Black());
    choice.Add<Dropdown>(*choice.FindBelow<Text>(), Dropdown::Look{})
        .SetOptions({std::begin(kScripts), std::end(kScripts)});

    Node& track = page.AddChild("Slider").SetHeight(30);
    track.Add<Image>(kTrack, kFullyRounded);
    Node& fill = track.AddChild("Fill");
    fill.Add<Image>(kAccent, kFullyRounded);
    // The handle is 70 high on a track of 30, so it stands out above and below.
    Node& handle = track.AddChild("Handle").SetSize(Vec2(70));
    handle.Add<Image>(kAccent, kFullyRounded);
    track.Add<Slider>(&fill, &handle).SetValue(0.4f);
}

void AddList(Node& page) {
    Node& view = page.AddChild("List").SetHeight(1250);
    view.Add<Clip>();
    view.Add<ScrollView>(view.AddChild("Content"), Axis::Vertical);
    auto& list = view.Add<VirtualList>();
    list.AddTemplate(
        "Row",
        [](Node& row) {
            row.SetHeight(200).Add<Image>(Color::White(), 36);
            row.AddChild("Text")
                .Fill(Insets::All(30))
                .Add<Text>("", TextStyle{.alignment = anchor::kLeft, .wrap = true});
        },
        30);
    list.Initialize(1000, [](VirtualList& rows, int index) {
        // The template leaves the text empty, so it is filled in here for each index. The scripts
        // repeat every five rows: row 7 shows the one at 7 % 5 = 2, five times over to make the
        // text wrap.
        ListRow& row = rows.NewRow("Row");
        row.GetNode().FindBelow<Text>()->SetText(
            fmt::format("{0} {0} {0} {0} {0}", kScripts[index % std::size(kScripts)]));
        return &row;
    });
}

// Set MOSARIA_SHOTS to a folder to look at it.
TEST(Gallery, EveryWidgetFitsOnePageThatComesToRest) {
    for (const Vec2i size : {Vec2i(540, 1170), Vec2i(900, 1200)}) {
        TestApp app({.screenSize = size});
        Node& canvas = app.AddCanvas([](Node& root) {
            root.Add<Image>(Color::Rgb(0xF7F6F9));
            Node& page = root.AddChild("Page").Fill(Insets::All(47));
            auto& column = page.Add<ColumnLayout>();
            column.fillWidth = true;
            column.spacing = Vec2(60);
            AddShapes(page);
            AddControls(page);
            AddList(page);
        });
        app->Step(2);
        // The count is read before the screenshot and the second of waiting, so a change during
        // either of them fails the test.
        const auto atRest = ChangeCount();
        app.Shot(fmt::format("gallery_{}x{}", size.x, size.y));
        app->Wait(1);
        EXPECT_EQ(ChangeCount(), atRest) << "a still page must not be drawn again";
        EXPECT_LE(canvas.FindBelow<ColumnLayout>()->PreferredSize().y, canvas.Size().y);
        EXPECT_EQ(app.Logged().Errors(), std::vector<std::string>{});
    }
}

}  // namespace
}  // namespace mosaria
