/*
 * Gives overlays their life cycle: AddOverlay builds one under the stage's root, TakeOverScreen
 * fades it in, and DismissOverlay fades it out and destroys it.
 */
#include "ads_analytics/ads/house/house_overlay.h"

#include "platform/device/touches.h"
#include "platform/scene/stage.h"
#include "platform/tween/tween.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/group.h"
#include "ui_framework/style/theme.h"

namespace mosaria {

Node& AddOverlay(std::string name, const Template& build) {
    return Stage::Current().Root().AddChild(std::move(name), [&](Node& root) {
        root.Add<Canvas>();
        build(root);
    });
}

void TakeOverScreen(Node& overlay) {
    Touches::Current().CancelAll();
    overlay.Add<HitArea>();
    auto& group = overlay.Add<Group>();
    group.SetAlpha(0);
    TweenAlpha(group, 1, metrics::kPopupSeconds);
}

void DismissOverlay(Node& overlay) {
    // Relies on the Group that TakeOverScreen added, so that call must come first.
    Group& group = *overlay.Get<Group>();
    group.interactable = false;
    group.blocksTouches = false;
    // Ends a fade-in still under way, which would otherwise compete with the fade-out.
    StopTweens(group);
    TweenAlpha(group, 0, metrics::kPopupSeconds).OnComplete(overlay, [&overlay] { overlay.Destroy(); });
}

}  // namespace mosaria
