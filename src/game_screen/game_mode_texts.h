#pragma once

#include <string>

#include "model/game_type.h"

namespace mosaria {

/// A journey mode's name, in the player's language.
std::string GetJourneyGameText(GameType gameType);
/// The hint that is shown when the mode is played for the first time.
std::string GetJourneyGameFirstToastText(GameType gameType);

}  // namespace mosaria
