#include "game_screen/chooser/piece_count_wheel.h"
#include "game_screen/game_overlay_open_data.h"
#include "ui_framework/style/kit.h"
#include "ui_framework/widgets/center_item_scroll_rect.h"

namespace mosaria {
namespace {

constexpr int kCountCount = static_cast<int>(kPieceCounts.size());

/// The row and the window share the top of the wheel; the dots lie below them.
constexpr float kRowHeight = 300;
constexpr float kTrackHeight = 216;
constexpr Vec2 kWindowSize{264, kRowHeight};
/// High, so that a flick moves the row by a count or two and not to its end.
constexpr float kFriction = 7;
constexpr float kSnapSpeed = 500;

constexpr float kDotSize = 16;
constexpr float kDotPitch = 44;
constexpr Vec2 kMarkSize{40, kDotSize};

struct RowLook {
    float pitch;
    float iconSize;
    Color iconColor;
    LabelStyle number;
    /// A count fades out between these distances from the middle, in counts, so that it is never cut off hard.
    float fadeFrom;
    float fadeTo;
};

constexpr RowLook kSmallRow{216,  84,   palette::kAccent.WithAlpha(0.45f), text_style::kButton.In(palette::kQuietInk),
                            1.6f, 2.45f};
constexpr RowLook kBigRow{kWindowSize.x, 116, Color::White(), text_style::kHeadline.Size(92).In(Color::White()),
                          0.15f,         0.6f};

/// Its first and last counts can come to the middle of a view that is `viewWidth` wide.
ScrollView& AddRow(Node& parent, std::string name, const RowLook& look, float viewWidth) {
    ScrollView& view =
        AddScrollView(parent, std::move(name), Axis::Horizontal, At(anchor::kTop, {0, 0}, {viewWidth, kRowHeight}));
    view.Content().SetWidth(viewWidth + look.pitch * (kCountCount - 1));
    for (int index = 0; index < kCountCount; ++index) {
        const std::string count = std::to_string(kPieceCounts[index]);
        const float left = (viewWidth - look.pitch) / 2 + look.pitch * static_cast<float>(index);
        Node& item = AddNode(view.Content(), count, At(anchor::kLeft, {left, 0}, {look.pitch, kRowHeight}));
        AddIcon(item, "Icon", "puzzle_filled", look.iconColor,
                At(anchor::kCenter, {0, look.iconSize * 0.48f}, Vec2(look.iconSize)));
        AddLabel(item, "Count", count, look.number,
                 At(anchor::kCenter, {0, -look.iconSize * 0.54f}, {look.pitch, look.number.size * 1.3f}));
    }
    return view;
}

void FadeAwayFromMiddle(Node& row, const RowLook& look, ScrollView& dragged) {
    dragged.OnScrolled.Subscribe(row, [&row, &look](float position) {
        for (int index = 0; index < kCountCount; ++index) {
            const float distance = std::abs(static_cast<float>(index) - position * (kCountCount - 1));
            row.Child(index).GetOrAdd<Group>().SetAlpha(
                Clamp01((look.fadeTo - distance) / (look.fadeTo - look.fadeFrom)));
        }
    });
}

void AddSmallRow(PieceCountWheel& wheel) {
    Node& root = wheel.GetNode();
    AddCard(root, "Track", AlongTop(kTrackHeight, (kRowHeight - kTrackHeight) / 2), metrics::kPopupRadius);
    ScrollView& view = AddRow(root, "SmallScrollView", kSmallRow, kPieceCountWheelSize.x);
    view.friction = kFriction;
    FadeAwayFromMiddle(view.Content(), kSmallRow, view);
    for (Node* item : view.Content().Children()) wheel.items.push_back(&MakeTappable(*item));
    wheel.smallScrollView = &view;
    wheel.centerItemScrollRect = &view.GetNode().Add<CenterItemScrollRect>();
    wheel.centerItemScrollRect->velocityThreshold = kSnapSpeed;
}

void AddWindow(PieceCountWheel& wheel) {
    Node& window = AddNode(wheel.GetNode(), "Window", At(anchor::kTop, {0, 0}, kWindowSize));
    window.Add<Group>().blocksTouches = false;
    AddShadow(window, metrics::kPopupRadius, palette::kAccent.WithAlpha(0.35f));
    AddShape(window, "Glass", Color::White(), metrics::kPopupRadius, Filling())
        .SetGradient(Color::Rgb(0x57A67C), palette::kAccent);
    wheel.bigScrollView = &AddRow(window, "BigScrollView", kBigRow, kWindowSize.x);
    // It only follows, also while the other row is stretched beyond its ends.
    wheel.bigScrollView->SetEnabled(false);
    FadeAwayFromMiddle(wheel.bigScrollView->Content(), kBigRow, *wheel.smallScrollView);
}

void AddDots(PieceCountWheel& wheel) {
    for (int index = 0; index < kCountCount; ++index) {
        const float x = (static_cast<float>(index) - (kCountCount - 1) / 2.0f) * kDotPitch;
        Node& dot = AddShape(wheel.GetNode(), "Dot", palette::kFaint, kFullyRounded,
                             At(anchor::kBottom, {x, kDotSize}, Vec2(kDotSize)))
                        .GetNode();
        wheel.maskGroup.push_back(
            &AddShape(dot, "Mark", palette::kAccent, kFullyRounded, Sized(kMarkSize)).GetNode().SetActive(false));
    }
}

}  // namespace

void BuildPieceCountWheel(Node& root) {
    auto& wheel = root.Add<PieceCountWheel>();
    AddSmallRow(wheel);
    AddWindow(wheel);
    AddDots(wheel);
}

}  // namespace mosaria
