#pragma once

namespace mosaria {

/// The hints that the player owns. A new player has three.
int StoredHintBalance();
void StoreHintBalance(int balance);

}  // namespace mosaria
