/*
 * Shows and hides one screen through the tween and the Group on its node, either of which may be
 * missing. Open and Close change only the screen itself, while CloseSelf and OnBack go through the
 * controller, which updates the back stack and calls Close and Open in turn. An animated close
 * switches input off at once, but the node stays active until the tween has rewound.
 */
#include "ui_framework/menu/menu_overlay.h"

#include "platform/ui/group.h"
#include "services/media/play_sound.h"
#include "ui_framework/menu/menu_controller.h"
#include "ui_framework/tween/tween_base.h"

namespace mosaria {

void MenuOverlay::OnCreated() {
    TweenBase* tween = ShowTween();
    if (!tween) return;
    tween->onProgress.Subscribe(*this, [this, tween](float progress) {
        if (tween->IsRewound(progress)) GetNode().SetActive(false);
    });
}

void MenuOverlay::OnStart() {
    if (!isDefault) return;
    // A default screen skips Open, so it has no record and plays no tween.
    if (MenuController* controller = GetMenuController()) controller->SetCurrentOverlay(*this);
    isOpened_ = true;
}

void MenuOverlay::Open(OpenDataPtr openData) {
    mOpenData_ = std::move(openData);
    if (std::exchange(isOpened_, true)) return;
    GetNode().SetActive(true);
    if (TweenBase* tween = ShowTween()) tween->PlayForward(true);
    SetInteractable(true);
    SetBlockRaycasts(true);
}

void MenuOverlay::Close(bool animate) {
    isOpened_ = false;
    TweenBase* tween = ShowTween();
    if (!tween) {
        GetNode().SetActive(false);
    } else if (!animate) {
        // Left running, an opening animation would bring the closed screen back into view.
        tween->StopTween(false);
        tween->Progress(0, PlaybackDirection::FORWARD);
    } else if (!tween->IsPlaying() || tween->playbackDirection == PlaybackDirection::FORWARD) {
        // A close that is already playing is left to run, so a second call does not start it
        // again.
        tween->PlayBackward(true);
    }
    SetInteractable(false);
    SetBlockRaycasts(false);
}

void MenuOverlay::CloseSelf(bool goBack, bool animate) {
    MenuController* controller = GetMenuController();
    if (!controller)
        Close(animate);
    else if (goBack && IsCurrent() && controller->IsOnTop(*this))
        controller->GoBack(animate);
    else
        controller->Dismiss(*this, animate);
}

void MenuOverlay::OnBack() {
    PlaySound(onBackSfx);
    // Closes the top of the back stack, which need not be this screen.
    if (MenuController* controller = GetMenuController()) controller->GoBack(true);
}

// Calling Open on a screen that is already open does not lift the block, because it returns early;
// closing and opening it again does.
void MenuOverlay::BlockInput() {
    SetInteractable(false);
    SetBlockRaycasts(true);
}

void MenuOverlay::SetInteractable(bool state) {
    if (Group* group = CanvasGroup()) group->interactable = state;
}

void MenuOverlay::SetBlockRaycasts(bool state) {
    if (Group* group = CanvasGroup()) group->blocksTouches = state;
}

bool MenuOverlay::Interactable() const {
    const Group* group = CanvasGroup();
    return group ? group->interactable : GetNode().IsShown();
}

bool MenuOverlay::IsCurrent() const {
    const MenuController* controller = GetMenuController();
    return controller && controller->CurrentOverlay() == this;
}

MenuController* MenuOverlay::GetMenuController() const {
    return GetNode().FindAbove<MenuController>();
}

void MenuOverlay::BringToFront() {
    GetNode().MoveToLast();
    // Works on a copy, since the loop reorders the children. Floating screens keep their own
    // order: with A, toast, B, raising A gives B, A, toast.
    const std::vector<Node*> siblings = GetNode().Parent()->Children();
    for (Node* sibling : siblings)
        if (const auto* screen = sibling->Get<MenuOverlay>(); screen && !screen->JoinsBackStack())
            sibling->MoveToLast();
}

Group* MenuOverlay::CanvasGroup() const {
    return GetNode().Get<Group>();
}

TweenBase* MenuOverlay::ShowTween() const {
    return GetNode().Get<TweenBase>();
}

}  // namespace mosaria
