#pragma once

#include <string>
#include <vector>

#include "mixing.h"

namespace mosaria {

struct SoundEffect {
    std::string name;
    Signal signal;
};

/// Every sound that the game plays, at its final loudness and under the name by which the game asks for it.
std::vector<SoundEffect> MakeSoundEffects();

}  // namespace mosaria
