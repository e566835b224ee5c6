#pragma once

#include <string_view>

#include "game_screen/play/milestones.h"
#include "services/settings/repositories.h"

namespace mosaria {

/// The stars of a snap and the three praise badges.
EffectRepository GameEffects();

/// The name of a praise's badge, and of its sound.
std::string_view EffectNameOf(Praise praise);

}  // namespace mosaria
