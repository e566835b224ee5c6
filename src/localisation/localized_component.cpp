/*
 * Binds a component once, then refreshes it on language changes while it is shown and whenever it
 * is shown again.
 */
#include "localisation/localized_component.h"

#include "localisation/localization_manager.h"

namespace mosaria {

void LocalizedComponent::OnShown() {
    if (isInitialized_) Refresh();
}

void LocalizedComponent::Initialize() {
    // Both creation and start lead here. A failed Bind leaves the flag unset, so the later call
    // tries again; after a success the flag prevents a second subscription.
    if (isInitialized_ || !Bind()) return;
    isInitialized_ = true;
    LocalizationManager::Instance().OnLanguageChanged.Subscribe(*this, [this](LanguageType, LanguageType) {
        // A hidden component skips the change and catches up in OnShown.
        if (IsShown()) Refresh();
    });
    Refresh();
}

}  // namespace mosaria
