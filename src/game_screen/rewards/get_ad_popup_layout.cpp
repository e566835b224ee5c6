/*
 * Lays out the free diamonds popup: a heap of gems before turning rays, the amount below and the
 * ad button under the prize. The amount is taken from kFreeDiamonds, the constant that is also
 * paid out, so the two cannot differ.
 */
#include "game_screen/rewards/celebration.h"
#include "game_screen/rewards/get_ad_popup.h"
#include "ui_framework/widgets/num_text_component.h"

namespace mosaria {
namespace {

constexpr float kPrizeHeight = 600;
// Shared by rays and heap to keep them concentric. The heap is 540 * 0.7 = 378 high and so reaches
// from -119 to 259.
constexpr Vec2 kHeapCenter{0, 70};
constexpr float kHeapWidth = 540;
constexpr float kRaysSize = 720;
constexpr Vec2 kNumberSize{600, 170};

}  // namespace

void BuildGetADPopup(Node& root) {
    auto& popup = root.Add<GetADPopup>();
    const PopupFrame frame = MakePopup(popup, {.title = "Free Stars"_loc, .closeButton = true});

    Node& prize = AddNode(frame.body, "Prize", Sized({0, kPrizeHeight}));
    AddRays(prize, At(anchor::kCenter, kHeapCenter, Vec2(kRaysSize)), celebration::kGold);
    AddDiamondHeap(prize, kHeapCenter, kHeapWidth);
    AddBigNumber(prize, At(anchor::kBottom, {0, 0}, kNumberSize))
        .SetNumText('+' + std::to_string(GetADPopup::kFreeDiamonds));

    // GetADPopup::OnCreated subscribes to this button without a check, so it must be set by then.
    popup.wacthAdButton = &AddAdButton(frame.body, "WatchAd", "Watch Ad"_loc, Sized(metrics::kButtonSize));
}

}  // namespace mosaria
