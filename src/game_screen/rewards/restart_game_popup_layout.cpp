/*
 * Lays out the restart question in a titled popup frame, as an emblem, a message and a row of two
 * buttons, and hands the buttons to the component.
 */
#include "game_screen/rewards/restart_game_popup.h"
#include "ui_framework/style/kit.h"

namespace mosaria {
namespace {

constexpr float kDiscSize = 220;
constexpr float kIconSize = 116;

}  // namespace

void BuildRestartGamePopup(Node& root) {
    auto& popup = root.Add<RestartGamePopup>();
    const PopupFrame frame = MakePopup(popup, {.title = "Start over?"_loc});

    // Groups disc and icon, so that the body holds them as one item. The icon of 116 leaves 52 of
    // the 220 disc on each side.
    Node& emblem = AddNode(frame.body, "Emblem", Sized(Vec2(kDiscSize)));
    AddShape(emblem, "Disc", palette::kAccentTint, kFullyRounded, Sized(Vec2(kDiscSize)));
    AddIcon(emblem, "Icon", "refresh", palette::kAccent, Sized(Vec2(kIconSize)));
    AddParagraph(frame.body, "Message", "Your progress on this puzzle will be lost."_loc);

    Node& buttons = AddAnswerRow(frame.body, "Buttons");
    popup.closeButton = &AddSecondaryButton(buttons, "Close", "Cancel"_loc, Sized(metrics::kButtonSize));
    popup.restartButton = &AddPrimaryButton(buttons, "Restart", "Restart"_loc, Sized(metrics::kButtonSize));
}

}  // namespace mosaria
