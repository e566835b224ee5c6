/*
 * Closes a popup and moves the popup queue on to its next entry.
 */
#include "game_screen/rewards/queued_popup.h"

#include "ui_framework/menu/menu_overlay.h"
#include "ui_framework/messaging/event_queue_manager.h"

namespace mosaria {

void CloseAndContinueQueue(MenuOverlay& popup) {
    // Keeps a second tap during the closing from using up another entry of the queue.
    if (!popup.IsOpened()) return;
    popup.CloseSelf(/*goBack=*/false, /*animate=*/true);
    EventQueueManager::Instence().ProcessNextEvent();
}

void SkipInQueue(MenuOverlay& popup) {
    popup.CloseSelf(/*goBack=*/false, /*animate=*/false);
    popup.GetNode().SetActive(false);
    EventQueueManager::ProcessNextEventLater();
}

}  // namespace mosaria
