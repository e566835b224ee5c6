/*
 * Builds the parts that reward popups are put together from, such as the rays, the ribbon, the
 * buttons and the heap of diamonds. Drawings go through AddArt, which loads them by name and fits
 * them without distortion. The heap and the sparkles come from tables of shares and so scale with
 * the size asked for. Sizes are read while building, so a parent or placement must already have
 * its real size by then.
 */
#include "game_screen/rewards/celebration.h"

#include "game_screen/rewards/button_group.h"
#include "game_screen/rewards/motion.h"
#include "ui_framework/widgets/num_text_component.h"

namespace mosaria {
namespace {

constexpr float kRaysSize = 1400;
// A full turn takes 360 / 9 = 40 seconds.
constexpr float kRaysDegreesPerSecond = -9;

constexpr Vec2 kRibbonSize{1080, 260};
constexpr Vec2 kRibbonCenter{0, 760};
// Leaves the title 780 by 116 units of the ribbon, nearer its top than its bottom.
constexpr Insets kRibbonLabelInsets{.left = 150, .right = 150, .top = 44, .bottom = 100};
constexpr Vec2 kCaptionSize{900, 190};
// The caption reaches from -175 down to -365, which keeps 215 units free above the buttons.
constexpr Vec2 kCaptionCenter{0, -270};
/// Leaves room above them for a toast.
constexpr float kButtonsTop = -580;

/// Of a digit's height: its width, and by how much it overlaps the next.
constexpr float kDigitWidth = 0.7f;
// At a height of 170 a digit is 119 wide and overlaps the next by 11.9, so digits follow each
// other every 107.1 units.
constexpr float kDigitOverlap = 0.07f;

/// Lengths are shares of the heap's width.
struct HeapedGem {
    // Both coordinates are multiplied by the width, so y is not a share of the height.
    Vec2 center;
    float size;
    float degrees;
};
// The order is that in which the gems pop in. The big middle one is seventh and starts after 6 *
// 0.045 = 0.27 s, the last after 0.36 s.
constexpr HeapedGem kHeap[] = {
    {{-0.20f, 0.09f}, 0.26f, 34},  {{0.21f, 0.10f}, 0.27f, -30},   {{-0.37f, -0.10f}, 0.23f, 48},
    {{0.38f, -0.11f}, 0.22f, -52}, {{-0.25f, -0.14f}, 0.32f, 20},  {{0.25f, -0.14f}, 0.33f, -18},
    {{0, 0.02f}, 0.54f, 0},        {{-0.12f, -0.25f}, 0.18f, -28}, {{0.13f, -0.26f}, 0.15f, 38}};
constexpr float kHeapAspect = 0.7f;
constexpr float kHeapInterval = 0.045f;

/// `point` and `size` are shares of the parent's rectangle and of its width.
struct Sparkle {
    Vec2 point;
    float size;
    float delay;
};
// The first delay, 0.4 s, lies just behind the start of the heap's last gem; a longer heap table
// would overlap with it.
constexpr Sparkle kSparkles[] = {{{0.36f, 0.80f}, 0.20f, 0.4f}, {{0.92f, 0.62f}, 0.13f, 0.8f},
                                 {{0.06f, 0.52f}, 0.14f, 1.2f}, {{0.72f, 0.98f}, 0.11f, 1.5f},
                                 {{0.70f, 0.36f}, 0.16f, 1.9f}, {{0.14f, 0.96f}, 0.09f, 2.2f},
                                 {{0.24f, 0.22f}, 0.11f, 2.4f}};

SpritePtr ArtSprite(std::string_view art) {
    return LoadSprite(fmt::format("art/rewards/{}", art));
}

}  // namespace

void MakeCelebration(MenuOverlay& popup) {
    MakeBarePopup(popup, celebration::kNight);
    AddRays(popup.GetNode(), At(anchor::kCenter, celebration::kPrizeCenter, Vec2(kRaysSize)), celebration::kGold);
}

Node& AddRibbon(Node& parent, std::string name, const Wording& title, Color color) {
    Node& ribbon = AddArt(parent, std::move(name), "ribbon", At(anchor::kCenter, kRibbonCenter, kRibbonSize), color);
    AddLabel(ribbon, "Label", title, text_style::kHeadline.In(Color::White()), Filling(kRibbonLabelInsets));
    PopIn(ribbon);
    return ribbon;
}

Text& AddPrizeCaption(Node& parent, std::string name, const Wording& wording) {
    return AddLabel(parent, std::move(name), wording, text_style::kButton.Size(58).In(Color::White()).Wrapped(),
                    At(anchor::kCenter, kCaptionCenter, kCaptionSize));
}

ButtonGroup& AddButtonGroup(Node& parent) {
    Node& buttons = AddNode(parent, "Buttons", At(anchor::kCenter, {0, kButtonsTop}, metrics::kButtonSize));
    // With the pivot at the top, the column grows downwards from kButtonsTop as buttons are added.
    // ButtonGroup::Reveal uses the Group without a check, so it has to be here.
    buttons.SetPivot(anchor::kTop).Add<Group>();
    buttons.Add<ColumnLayout>().spacing = Vec2(metrics::kGap);
    buttons.Add<FitContent>(FitContent::Axes::Height);
    // The buttons stay visible until the popup calls Reveal or Hide.
    return buttons.Add<ButtonGroup>();
}

Node& AddArt(Node& parent, std::string name, std::string_view art, const Placement& placement, Color tint) {
    Node& node = AddNode(parent, std::move(name), placement);
    node.Add<Image>(ArtSprite(art), tint).SetFit(Image::Fit::Contain);
    return node;
}

Node& AddRays(Node& parent, const Placement& placement, Color color) {
    Node& rays = AddArt(parent, "Rays", "rays", placement, color);
    Spin(rays, kRaysDegreesPerSecond);
    return rays;
}

void AddSparkles(Node& parent) {
    for (const auto& [point, size, delay] : kSparkles) {
        // The width is read once. If the parent is resized later, the glints keep their places
        // through their anchors but not their proportions.
        Node& sparkle = AddArt(parent, "Sparkle", "sparkle", Sized(Vec2(size * parent.Size().x)));
        Twinkle(sparkle.SetAnchors(point), delay);
    }
}

Node& AddDiamondHeap(Node& parent, Vec2 center, float width) {
    Node& heap = AddNode(parent, "Heap", At(anchor::kCenter, center, {width, width * kHeapAspect}));
    for (const auto& [spot, size, degrees] : kHeap) {
        // The child count serves as the gem's index, so the heap must hold nothing else yet; that
        // is why the sparkles are added after the loop.
        const float delay = static_cast<float>(heap.ChildCount()) * kHeapInterval;
        Node& gem = AddArt(heap, "Gem", "gem", At(anchor::kCenter, spot * width, Vec2(size * width)));
        PopIn(gem.SetRotation(degrees), delay);
    }
    AddSparkles(heap);
    return heap;
}

NumTextComponent& AddBigNumber(Node& parent, const Placement& placement) {
    Node& node = AddNode(parent, "Number", placement);
    // Taken from the node, not from the placement, so it is the height that the node really has.
    const float height = node.Size().y;
    auto& row = node.Add<RowLayout>();
    row.alignment = anchor::kCenter;
    row.spacing = Vec2(-kDigitOverlap * height);

    auto& number = node.Add<NumTextComponent>();
    // Makes one digit whenever the number needs it, which can be after this function has returned;
    // the height is therefore captured by value.
    number.numTextPrefab = [height](Node& digit) { digit.SetSize({kDigitWidth * height, height}).Add<Image>(); };
    number.addSprite = ArtSprite("digit_plus");
    // The index is the digit itself: slot 7 gets the drawing digit_7.
    for (std::size_t digit = 0; digit < number.numSprites.size(); ++digit)
        number.numSprites[digit] = ArtSprite(fmt::format("digit_{}", digit));
    return number;
}

}  // namespace mosaria
