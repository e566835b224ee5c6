#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/result.h"

namespace mosaria {

// The files that come with the game, named by their path below assets/, with or without the extension ("icons/back",
// "GameJson/JourneyStepJson"). A path that would leave that folder finds nothing. Safe on any thread.

std::filesystem::path ResourceFolder();
std::optional<std::filesystem::path> FindResource(std::string_view path);
Result<std::string> ReadResource(std::string_view path);

}  // namespace mosaria
