/*
 * Builds a slightly see-through pill with a clock and an empty label, and returns the label so
 * that the caller can set the time.
 */
#include "menu_pages/journey/time_left_chip.h"

#include "ui_framework/style/kit.h"

namespace mosaria {

Text& AddTimeLeftChip(Node& parent, Vec2 point, Vec2 offset) {
    constexpr Vec2 kSize{300, 80};
    Node& chip =
        AddShape(parent, "TimeLeft", palette::kCard.WithAlpha(0.9f), kFullyRounded, At(point, offset, kSize)).GetNode();
    chip.Add<LabelRow>(12).padding = {.left = 20, .right = 24};
    AddIcon(chip, "Icon", "clock", palette::kAccent, Sized(Vec2(48)));
    return AddLabel(chip, "Label", {}, text_style::kCaption.Bold().Size(40).In(palette::kInk), Sized({0, 0}));
}

}  // namespace mosaria
