/*
 * Sets up a Monkey's game with a data folder, a seed and the fixed start time.
 */
#pragma once

#include "drive/monkey/monkey.h"
#include "support/test_app.h"

namespace mosaria {

inline MonkeyOptions MonkeyOn(const std::filesystem::path& dataFolder, std::uint64_t seed) {
    return {.game = {.launch = {.dataFolder = dataFolder}, .device = {.seed = seed, .now = kTestStart}}};
}

}  // namespace mosaria
