/*
 * Keeps tab buttons and a moving highlight in step with the controller's tabs. A tap only asks
 * TabOverlay to switch; the tab's own event then comes back to the button, which plays its tween
 * and raises an event that moves the highlight. Buttons and tabs are matched by position alone, so
 * both must stand in the same order.
 */
#include "ui_framework/menu/tab_buttons.h"

#include "platform/ui/button.h"
#include "ui_framework/menu/menu_controller.h"
#include "ui_framework/menu/tab_overlay.h"
#include "ui_framework/tween/value_tweens.h"

namespace mosaria {

void OpenTabButton::OnCreated() {
    tabIndex_ = PositionAmongSiblings(*this);
    if (auto* button = GetNode().Get<Button>()) button->OnClicked.Subscribe(*this, &OpenTabButton::OnClick);
    auto* controller = GetNode().FindAbove<MenuController>();
    if (!controller) return;
    const std::vector<TabOverlay*> tabs = controller->GetOverlays<TabOverlay>();
    // A button beyond the last tab subscribes to nothing.
    if (tabIndex_ < std::ssize(tabs))
        tabs[tabIndex_]->OnStateChanged.Subscribe(*this, &OpenTabButton::OnTabStateChanged);
}

float OpenTabButton::TweenDuration() const {
    const auto* stateTween = GetNode().Get<TweenBase>();
    return stateTween ? stateTween->playbackTime : 0;
}

void OpenTabButton::OnClick() {
    TabOverlay::OpenTabOf(GetNode().FindAbove<MenuController>(), tabIndex_);
}

void OpenTabButton::OnTabStateChanged(bool state) {
    if (auto* stateTween = GetNode().Get<TweenBase>()) {
        if (state)
            stateTween->PlayForward(false);
        else
            stateTween->PlayBackward(false);
    }
    OnStateChanged.Raise(*this, state);
}

void TabButtonBg::OnCreated() {
    Node& node = GetNode();
    for (OpenTabButton* button : node.Parent()->FindAllBelow<OpenTabButton>())
        button->OnStateChanged.Subscribe(*this, &TabButtonBg::OnButtonStateChanged);
    // This tween writes only the left edge and the other only the right, so they can run at
    // different speeds without undoing each other.
    leftValueTween->onValue.Subscribe(*this, [&node](float x) {
        node.SetOffsets({x, node.OffsetMin().y}, node.OffsetMax());
    });
    rightValueTween->onValue.Subscribe(*this, [&node](float x) {
        node.SetOffsets(node.OffsetMin(), {x, node.OffsetMax().y});
    });
}

void TabButtonBg::OnButtonStateChanged(OpenTabButton& button, bool state) {
    if (!state) return;
    const int index = PositionAmongSiblings(button);
    // The side that faces the new button leads. From button 0 to 2 with a tween of 0.3 s, the
    // right edge takes 0.3 s and the left 0.5 s. The first selection has no direction and keeps
    // the durations as set.
    if (lastButtonIndex_ >= 0) {
        const bool movesRight = index > lastButtonIndex_;
        (movesRight ? rightValueTween : leftValueTween)->playbackTime = button.TweenDuration();
        (movesRight ? leftValueTween : rightValueTween)->playbackTime = button.TweenDuration() + trailingSideSlowerBy;
    }
    lastButtonIndex_ = index;
    // Two routines running together would aim the same tweens at different buttons.
    highlight_.Stop();
    highlight_ = Spawn(*this, MoveTo(&button));
}

Routine TabButtonBg::MoveTo(Handle<OpenTabButton> button) {
    // The old target becomes the new start, so it must be copied before AimAt overwrites it.
    leftValueTween->from = leftValueTween->to;
    rightValueTween->from = rightValueTween->to;
    AimAt(*button);
    leftValueTween->PlayForward(false);
    rightValueTween->PlayForward(false);
    // The buttons may change size as they are selected, so the target is followed.
    while (button && (leftValueTween->IsPlaying() || rightValueTween->IsPlaying())) {
        AimAt(*button);
        co_await NextFrame();
    }
}

void TabButtonBg::AimAt(const OpenTabButton& button) {
    const Rect bounds = button.GetNode().RectIn(*GetNode().Parent());
    leftValueTween->to = bounds.Left();
    rightValueTween->to = bounds.Right();
}

}  // namespace mosaria
