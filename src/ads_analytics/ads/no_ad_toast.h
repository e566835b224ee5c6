#pragma once

namespace mosaria {

/// Answers a button that leads to a rewarded ad when there is none, as is always so for a player who declined ads.
void ShowNoAdToast();

}  // namespace mosaria
