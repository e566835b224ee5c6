/*
 * Starts the game on a headless host and feeds it commands from standard input until quit or the
 * end of input. The options are parsed first; the callback given to RunProgram then builds the
 * host from them.
 */
#include <iostream>

#include <CLI/CLI.hpp>

#include "app/game.h"
#include "drive/driver.h"
#include "model/settings.h"
#include "platform/desktop/desktop_device.h"
#include "platform/io/folder_lock.h"

int main(int argc, char** argv) {
    using namespace mosaria;
    using std::chrono::seconds;

    CLI::App commandLine("Plays Mosaria without a display: one command a line in, one line of JSON out",
                         "mosaria-drive");
    LaunchOptions options;
    HeadlessOptions headless{.locale = SystemLocale()};
    std::int64_t now = std::chrono::floor<seconds>(SystemClock().Now()).time_since_epoch().count();
    DeclareOptions(commandLine, options);
    commandLine.add_option("--seed", headless.seed, "Seeds the game's random choices")->option_text("N");
    commandLine.add_option("--now", now, "The wall time to start at")
        ->check(CLI::Range(std::int64_t{0}, std::int64_t{std::numeric_limits<std::uint32_t>::max()}))
        ->option_text("UNIX_SECONDS");

    return RunProgram(commandLine, argc, argv, [&] {
        headless.app = options.App();
        headless.screenSize = options.size.value_or(headless.screenSize);
        headless.dpi = options.dpi;
        headless.now = Instant(seconds(now));
        // Declared before the host, so it is taken before the game touches its data and released
        // only after the host is gone.
        const FolderLock lock(headless.app.dataFolder, Settings::GameData::StoreFolders);
        HeadlessHost host(headless);
        StartGame(options);

        Driver driver(host);
        // HasQuit is tested first, so no further line is awaited after quit. std::endl flushes,
        // which lets a program on a pipe read each answer before it sends more.
        for (std::string line; !driver.HasQuit() && std::getline(std::cin, line);)
            std::cout << driver.Execute(line) << std::endl;
    });
}
