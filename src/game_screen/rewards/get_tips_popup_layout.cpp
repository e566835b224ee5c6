/*
 * Builds the hint popup from a ribbon, a bulb, a caption and a single button, whose group and
 * pointer the component needs before OnCreated subscribes.
 */
#include "game_screen/rewards/button_group.h"
#include "game_screen/rewards/celebration.h"
#include "game_screen/rewards/get_tips_popup.h"
#include "game_screen/rewards/motion.h"

namespace mosaria {
namespace {

constexpr Vec2 kBulbSize{620, 580};
constexpr float kBulbSwayDegrees = 5;

}  // namespace

void BuildGetTipsPopup(Node& root) {
    auto& popup = root.Add<GetTipsPopup>();
    MakeCelebration(popup);
    AddRibbon(root, "Title", "Congratulations!"_loc, celebration::kRibbonGreen);

    Node& bulb = AddArt(root, "Bulb", "bulb", At(anchor::kCenter, celebration::kPrizeCenter, kBulbSize));
    // PopIn drives the scale and Sway the rotation, so both can run on the bulb, and the sparkles
    // added to it move along.
    PopIn(bulb);
    Sway(bulb, kBulbSwayDegrees);
    AddSparkles(bulb);
    AddPrizeCaption(root, "Caption", "You earned a free hint!"_loc);

    popup.mObjButtonGroup = &AddButtonGroup(root);
    popup.closeButton =
        &AddPrimaryButton(popup.mObjButtonGroup->GetNode(), "Close", "Got it"_loc, Sized(metrics::kButtonSize));
}

}  // namespace mosaria
