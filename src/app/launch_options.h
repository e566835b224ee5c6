#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "platform/core/maths.h"
#include "platform/device/device.h"

namespace CLI {
class App;
}

namespace mosaria {

enum class FrontEnd { Live, Stock };

/// What the command line says, for the game and for the driver alike.
struct LaunchOptions {
    std::optional<std::filesystem::path> dataFolder;
    /// Empty for the content host inside the process.
    std::string contentUrl;
    std::optional<Vec2i> size;
    std::optional<float> dpi;
    FrontEnd frontEnd = FrontEnd::Live;

    /// The game's identity, with the data folder that these options choose.
    AppInfo App() const;
};

/// Adds the game's options to `commandLine`; parsing it fills `options`.
void DeclareOptions(CLI::App& commandLine, LaunchOptions& options);

/// Parses the command line and calls `run`. Gives the exit code: any failure is one line on standard error.
int RunProgram(CLI::App& commandLine, int argc, char** argv, const std::function<void()>& run);

}  // namespace mosaria
