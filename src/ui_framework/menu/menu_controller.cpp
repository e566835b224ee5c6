/*
 * Opens, closes and steps back through the screens of one canvas. Opening a screen may cover the
 * current one, whose entry stays on the stack; going back closes the top and re-opens what is then
 * left on top. Screens are held by handles that can go empty, so Top drops such entries before it
 * answers. Lookups by name, index or type call Initialize first, so they also work before the
 * canvas has been created.
 */
#include "ui_framework/menu/menu_controller.h"

#include "platform/core/log.h"

namespace mosaria {

// The screens of one canvas and their back stack. What happens between canvases is in canvas_switch.cpp.

void MenuController::OpenOverlay(MenuOverlay* overlay, OpenDataPtr data) {
    if (!overlay) {
        LogError("Attempted to open a null overlay.");
        return;
    }
    Initialize();
    if (overlay->JoinsBackStack()) {
        // Lets GoBack notice that a screen was opened while another was closing.
        ++openings_;
        MenuOverlay* previous = CurrentOverlay();
        if (previous && previous != overlay && previous->IsOpened() && overlay->closePreviousWhenOpened)
            Cover(*previous);
        // Opening A, B and then A again gives the stack A, B, A. Opening the screen that is both
        // current and on top adds nothing.
        if (CurrentOverlay() != overlay || !IsOnTop(*overlay)) overlaysStack_.emplace_back(overlay);
        SetCurrentOverlay(*overlay);
    }
    overlay->Open(std::move(data));
}

void MenuController::OpenOverlay(std::string_view overlayName, OpenDataPtr data) {
    if (MenuOverlay* overlay = FindByName(overlayName)) OpenOverlay(overlay, std::move(data));
}

void MenuController::OpenOverlay(int index, OpenDataPtr data) {
    if (MenuOverlay* overlay = FindByIndex(index)) OpenOverlay(overlay, std::move(data));
}

void MenuController::GoBack(bool animate) {
    if (!Top()) return;
    const int openingsBefore = openings_;
    // The old value is put back instead of false, since closing a screen may lead to a nested
    // GoBack.
    const bool wasGoingBack = std::exchange(isGoingBack_, true);
    CloseCurrent(animate);
    isGoingBack_ = wasGoingBack;

    // A popup that continues its chain as it closes has just opened the new top, which must keep its record.
    if (openings_ != openingsBefore) return;
    if (MenuOverlay* below = Top()) {
        SetCurrentOverlay(*below);
        // A screen that had stayed open underneath is not shown anew, but its record is still
        // replaced by null.
        below->Open(nullptr);
    }
}

void MenuController::CloseCurrent(bool animate) {
    if (MenuOverlay* top = Top()) Dismiss(*top, animate);
}

void MenuController::CloseOverlay(MenuOverlay* overlay, bool animate) {
    if (!overlay || std::ranges::count(overlaysStack_, overlay, &Handle<MenuOverlay>::Get) == 0) return;
    if (CurrentOverlay() == overlay)
        GoBack(animate);
    else
        Dismiss(*overlay, animate);
}

void MenuController::CloseOverlay(std::string_view overlayName, bool animate) {
    CloseOverlay(FindByName(overlayName), animate);
}

void MenuController::Dismiss(MenuOverlay& overlay, bool animate) {
    // The entry goes first: closing may open this very screen again.
    const auto entry = std::ranges::find(overlaysStack_, &overlay, &Handle<MenuOverlay>::Get);
    if (entry != overlaysStack_.end()) overlaysStack_.erase(entry);
    overlay.Close(animate);
}

void MenuController::SetCurrentOverlay(MenuOverlay& overlay) {
    currentOverlay_ = &overlay;
    // OpenOverlay has pushed its screen before it gets here, so this serves callers that only set
    // the current screen, such as a default screen at its start.
    if (!Top()) overlaysStack_.emplace_back(&overlay);
}

void MenuController::SetCurrentOverlay(int index) {
    if (MenuOverlay* overlay = FindByIndex(index)) SetCurrentOverlay(*overlay);
}

bool MenuController::IsOnTop(const MenuOverlay& overlay) const {
    return !overlaysStack_.empty() && overlaysStack_.back().Get() == &overlay;
}

MenuOverlay* MenuController::FindByName(std::string_view overlayName) {
    Initialize();
    // Among screens of the same name the one added last wins, whereas GetOverlay takes the first
    // of its type.
    for (auto overlay = overlays_.rbegin(); overlay != overlays_.rend(); ++overlay)
        if (*overlay && (*overlay)->GetNode().Name() == overlayName) return overlay->Get();
    LogError("Overlay not found.: {}", overlayName);
    return nullptr;
}

MenuOverlay* MenuController::FindByIndex(int index) {
    Initialize();
    // Screens are only appended to the list, so an index keeps its meaning even after a screen is
    // gone.
    if (index >= 0 && index < std::ssize(overlays_)) return overlays_[index].Get();
    LogError("Overlay index {} is out of range.", index);
    return nullptr;
}

MenuOverlay* MenuController::Instantiate(std::string name, const Template& build) {
    if (!build) return nullptr;
    // Has to come before the child is added, or the scan in Initialize would list the new screen a
    // second time.
    Initialize();
    MenuOverlay* overlay = nullptr;
    Node& parent = panelParentTransform ? *panelParentTransform : GetNode();
    parent.AddChild(std::move(name), [&](Node& root) {
        build(root);
        overlay = root.Get<MenuOverlay>();
        root.SetScale(1.0f).SetActive(overlay && overlay->isDefault);
        // Listed before it is created, so that a screen which asks for itself then is not made twice.
        if (overlay) overlays_.emplace_back(overlay);
    });
    return overlay;
}

void MenuController::Cover(MenuOverlay& overlay) {
    // While this is set, the closing screen can learn from IsBeingCovered that it keeps its entry.
    // The former value is restored for nested covers.
    const MenuOverlay* outer = std::exchange(covered_, &overlay);
    overlay.Close(true);
    covered_ = outer;
}

MenuOverlay* MenuController::Top() {
    std::erase_if(overlaysStack_, [](const auto& entry) { return !entry; });
    return overlaysStack_.empty() ? nullptr : overlaysStack_.back().Get();
}

}  // namespace mosaria
