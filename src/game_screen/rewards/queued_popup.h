#pragma once

namespace mosaria {

class MenuOverlay;

// The ways out for a popup of the popup queue.

/// Closes first, because the next entry may well open the same popup again. Nothing for one that is closed already.
void CloseAndContinueQueue(MenuOverlay& popup);

/// For a popup that finds, as it opens, that it has nothing to show. It is never seen, and the queue goes on once the
/// entry that opened it has returned.
void SkipInQueue(MenuOverlay& popup);

}  // namespace mosaria
