#pragma once

namespace mosaria {

/// The diamonds of finished puzzles that the player has not taken yet. They are noted on disk from the last piece until
/// the reward popup pays them, so that closing the game in between does not cost them.
namespace UnclaimedReward {

void Owe(int diamonds);
/// The reward popup is paying this much of it now.
void Claim(int diamonds);
/// Credits whatever is left from an earlier run.
void PayOut();

}  // namespace UnclaimedReward
}  // namespace mosaria
