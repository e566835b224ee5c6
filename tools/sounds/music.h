#pragma once

#include <vector>

#include "mixing.h"

namespace mosaria {

/// The left and right channel of the background music: a quiet minute whose end runs into its beginning.
std::vector<Signal> MakeMusic();

}  // namespace mosaria
