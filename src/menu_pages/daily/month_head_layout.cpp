/*
 * Builds the nodes of a MonthHead and hands the component the button, texts and arrow that its
 * methods use. The button and background sit on the root, while the visible contents hang under an
 * inner face, so the press effect can scale them apart from the background.
 */
#include "menu_pages/daily/month_head.h"
#include "ui_framework/style/kit.h"

namespace mosaria {
namespace {

constexpr float kHeight = 150;
constexpr float kRoomForProgress = 400;
constexpr Vec2 kProgressSize{230, 76};
constexpr float kProgressIconSize = 42;
constexpr float kInnerGap = 12;
constexpr float kPressedScale = 0.98f;

}  // namespace

void BuildMonthHead(Node& root) {
    auto& head = root.SetHeight(kHeight).Add<MonthHead>();
    root.Add<Image>(palette::kPage);
    head.button = &root.Add<Button>();
    Node& face = AddNode(root, "Face", Filling({.left = metrics::kMargin, .right = metrics::kMargin}));
    AddPressEffect(root, face, kPressedScale);

    head.nameText =
        &AddLabel(face, "Name", {}, text_style::kTitle.Size(58).Left(), Filling({.right = kRoomForProgress}));

    // Leaves the arrow's width plus 2 * 12 = 24 free at the right edge, so that the chip stays
    // clear of the arrow.
    const Placement beforeArrow = At(anchor::kRight, {-metrics::kIconSize - 2 * kInnerGap, 0}, kProgressSize);
    Node& progress = AddShape(face, "Progress", palette::kAccentTint, kFullyRounded, beforeArrow).GetNode();
    progress.Add<LabelRow>(kInnerGap);
    AddIcon(progress, "Icon", "puzzle_filled", palette::kAccent, Sized(Vec2(kProgressIconSize)));
    head.descriptionText =
        &AddLabel(progress, "Count", {}, text_style::kCaption.Size(40).Bold().In(palette::kAccent), Sized({0, 0}));

    const Placement atRight = At(anchor::kRight, {0, 0}, Vec2(metrics::kIconSize));
    // With the pivot in the centre, the rotation set by SetItemData turns the arrow in place.
    head.arrow = &CenterPivot(AddIcon(face, "Arrow", "chevron_down", palette::kQuietInk, atRight).GetNode());
}

}  // namespace mosaria
