/*
 * Declares the options, then parses them and runs the game inside RunProgram, which turns
 * exceptions into exit codes. The folder lock is taken before the host is created, so it is
 * released only after the host is gone. The host exists before StartGame sets the game up.
 */
#include <CLI/CLI.hpp>

#include "app/game.h"
#include "model/settings.h"
#include "platform/desktop/desktop_host.h"
#include "platform/io/folder_lock.h"

int main(int argc, char** argv) {
    using namespace mosaria;

    CLI::App commandLine("Mosaria, a jigsaw game", "mosaria");
    LaunchOptions options;
    DeclareOptions(commandLine, options);

    return RunProgram(commandLine, argc, argv, [&] {
        const AppInfo app = options.App();
        const FolderLock lock(app.dataFolder, Settings::GameData::StoreFolders);
        DesktopHost host({.app = app,
                          .title = "Mosaria",
                          .icon = "logo/mark",
                          .windowSize = options.size,
                          .dpi = options.dpi,
                          .picturesFolder = options.dataFolder});
        StartGame(options);
        host.Run();
    });
}
