/*
 * Turns the command line into LaunchOptions, and the outcome of the run into an exit code. The
 * callbacks declared here write straight into the caller's options, which must therefore outlive
 * the parsing in RunProgram. A value that a callback rejects is thrown as a validation error and
 * ends with the same exit code as an unknown option.
 */
#include "app/launch_options.h"

#include <cstdio>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "platform/desktop/desktop_device.h"

namespace mosaria {
namespace {

constexpr int kSmallestSide = 200;
constexpr int kLargestSide = 8192;
constexpr int kBadOptionExit = 2;

Vec2i ParseSize(const std::string& text) {
    Vec2i size;
    char rest = 0;
    // The final %c catches leftovers: "800x600" converts two items and passes, while "800x600px"
    // converts three and is refused. Clamping turns 100x600 into 200x600, and the difference shows
    // that a side was out of range.
    if (std::sscanf(text.c_str(), "%5dx%5d%c", &size.x, &size.y, &rest) != 2 ||
        glm::clamp(size, kSmallestSide, kLargestSide) != size)
        throw CLI::ValidationError("--size",
                                   fmt::format("expected WxH, each from {} to {}", kSmallestSide, kLargestSide));
    return size;
}

std::string ParseContentUrl(std::string url) {
    while (url.ends_with('/')) url.pop_back();
    if (!url.starts_with("https://") && !url.starts_with("http://"))
        throw CLI::ValidationError("--content-url", "expected an address such as https://host");
    return url;
}

}  // namespace

AppInfo LaunchOptions::App() const {
    // A relative data folder is resolved against the working directory at the moment of this call.
    return {.identifier = "com.orvalde.mosaria",
            .version = MOSARIA_VERSION,
            .dataFolder = std::filesystem::absolute(dataFolder.value_or(UserDataFolder("mosaria")))};
}

void DeclareOptions(CLI::App& commandLine, LaunchOptions& options) {
    const auto add = [&](const char* name, const char* value, const char* help,
                         const std::function<void(const std::string&)>& take) {
        return commandLine.add_option_function<std::string>(name, take, help)->option_text(value);
    };
    commandLine.set_version_flag("--version", "Mosaria " MOSARIA_VERSION);
    add("--data-dir", "DIR", "Where saves, settings and caches are kept",
        [&](const auto& text) { options.dataFolder = text; });
    add("--content-url", "URL", "A content server to use in place of the built-in one",
        [&](const auto& text) { options.contentUrl = ParseContentUrl(text); });
    add("--size", "WxH", "The window's size in pixels", [&](const auto& text) { options.size = ParseSize(text); });
    // The range check runs before this callback, so text that is not a number is refused before it
    // reaches stof.
    add("--dpi", "N", "The screen density to report, in dots per inch", [&](const auto& text) {
        options.dpi = std::stof(text);
    })->check(CLI::Range(0.0, 10000.0));
    add("--front-end", "NAME", "\"stock\" for the engine's own menus, over the built-in pictures",
        [&](const auto& text) { options.frontEnd = text == "stock" ? FrontEnd::Stock : FrontEnd::Live; })
        ->check(CLI::IsMember({"live", "stock"}));
}

int RunProgram(CLI::App& commandLine, int argc, char** argv, const std::function<void()>& run) {
    try {
        commandLine.parse(argc, argv);
        run();
        return EXIT_SUCCESS;
    } catch (const CLI::Success& helpOrVersion) {
        // This handler must come before the one for ParseError, the base class of Success;
        // otherwise --help and --version would be reported as bad options.
        return commandLine.exit(helpOrVersion);
    } catch (const CLI::ParseError& error) {
        fmt::print(stderr, "{}: {} (see --help)\n", commandLine.get_name(), error.what());
        return kBadOptionExit;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", commandLine.get_name(), error.what());
        return EXIT_FAILURE;
    }
}

}  // namespace mosaria
