/*
 * Publishes the names of the main canvases and runs the popups' shared close button and their
 * place in the back stack. An opening popup goes to the end of the stack and takes the button. A
 * closing one gives the button up and, unless it is merely covered or the menu is going back,
 * leaves the stack and hands control to the last overlay still open. closeButtonOwner_ decides
 * which popup a click reaches.
 */
#include "ui_framework/menu/canvas_controllers.h"

#include "model/puzzle_constants.h"
#include "platform/ui/button.h"
#include "ui_framework/menu/popup_menu.h"
#include "ui_framework/tween/tween_base.h"

namespace mosaria {

using Settings::InternalAppSettings;

void MainMenuController::OnCreated() {
    MenuController::OnCreated();
    if (screenMaskPrefab) screenMaskPrefab->SetActive(true);
    InternalAppSettings::MainMenuControllerName() = GetNode().Name();
}

void SubViewController::OnCreated() {
    MenuController::OnCreated();
    InternalAppSettings::SubViewControllerName() = GetNode().Name();
}

void GameMenuController::OnCreated() {
    MenuController::OnCreated();
    InternalAppSettings::GameplayMenuControllerName() = GetNode().Name();
    // Publishes the rectangle at creation already; later fittings overwrite it.
    OnCanvasFitted();
}

void GameMenuController::OnCanvasFitted() {
    MenuController::OnCanvasFitted();
    Settings::PuzzleSettings::PuzzlePanelRect() = GetNode().WorldRect();
}

void PopupMenuController::OnCreated() {
    MenuController::OnCreated();
    InternalAppSettings::PopupMenuControllerName() = GetNode().Name();
    if (!closeButton) return;

    // The owner is looked up at the time of the click, so one subscription serves whichever popup
    // holds the button.
    closeButton->OnClicked.Subscribe(*this, [this] {
        if (closeButtonOwner_) closeButtonOwner_->OnClickCloseButton();
    });
    if (auto* tween = closeButton->GetNode().Get<TweenBase>()) {
        tween->onProgress.Subscribe(*this, [tween](float progress) {
            // HideCloseButton only starts the backward tween; the button is switched off here,
            // once the tween is back at its start.
            if (tween->IsRewound(progress)) tween->GetNode().SetActive(false);
        });
    }
}

void PopupMenuController::OnPopupOpened(PopupMenu& popup) {
    // With a second entry further down, closing the popup would open it again.
    if (IsOnTop(popup)) {
        std::erase(BackStack(), &popup);
        BackStack().emplace_back(&popup);
    }
    GiveCloseButtonTo(popup);
}

void PopupMenuController::OnPopupClosed(PopupMenu& popup) {
    // If another popup has already taken the button, it stays in view.
    if (closeButtonOwner_ == &popup) HideCloseButton();
    // A covered popup keeps its entry, so that going back can reach it.
    if (IsBeingCovered(popup)) return;
    std::erase(BackStack(), &popup);
    // The clean-up below is left out here, so it does not remove entries or change the current
    // overlay while a step back is under way.
    if (IsGoingBack()) return;

    // The popups that this one had covered are not coming back, and the one that is left in view is in charge again.
    OverlayList& stack = BackStack();
    while (!stack.empty() && !(stack.back() && stack.back()->IsOpened())) stack.pop_back();
    if (stack.empty()) return;
    SetCurrentOverlay(*stack.back());
    // The button goes to the popup below only if no other popup has claimed it in the meantime.
    if (auto* below = dynamic_cast<PopupMenu*>(stack.back().Get()); below && !closeButtonOwner_)
        GiveCloseButtonTo(*below);
}

void PopupMenuController::GiveCloseButtonTo(PopupMenu& popup) {
    if (!closeButton) return;
    Node& button = closeButton->GetNode();
    // Worked out before the owner and the active state change below, or it would hold for a new
    // owner too. It keeps a popup that already shows the button from restarting the tween.
    const bool hasItAlready = closeButtonOwner_ == &popup && button.IsActive();
    closeButtonOwner_ = &popup;
    button.SetActive(popup.mEnableCloseButton);
    if (!popup.mEnableCloseButton || hasItAlready) return;

    // Inside the popup it moves, fades and is covered together with the card.
    button.SetParent(popup.closeButtonPlace ? *popup.closeButtonPlace : popup.GetNode(), Node::Keep::Local);
    if (auto* tween = button.Get<TweenBase>()) tween->PlayForward(true);
}

void PopupMenuController::HideCloseButton() {
    // Cleared at once, even while the tween still runs, so clicks on the fading button do nothing
    // and another popup can take it over.
    closeButtonOwner_ = nullptr;
    if (!closeButton) return;
    if (auto* tween = closeButton->GetNode().Get<TweenBase>())
        tween->PlayBackward(true);
    else
        closeButton->GetNode().SetActive(false);
}

}  // namespace mosaria
