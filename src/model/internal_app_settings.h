#pragma once

#include <string>

#include "platform/core/run_state.h"

namespace mosaria {

namespace Settings {

/// The names by which canvases and screens are found.
class InternalAppSettings {
public:
    /// Each canvas controller puts its node's name here when it is created.
    static std::string& MainMenuControllerName() { return PerRun<CanvasNames>().mainMenu; }
    static std::string& SubViewControllerName() { return PerRun<CanvasNames>().subView; }
    static std::string& GameplayMenuControllerName() { return PerRun<CanvasNames>().gameplay; }
    static std::string& PopupMenuControllerName() { return PerRun<CanvasNames>().popup; }

    static constexpr int TargetFramerate = 120;
    static constexpr int HomeTabRandomPuzzleCount = 6;

private:
    struct CanvasNames {
        std::string mainMenu = "MainMenuCanvas";
        std::string subView = "SubViewMenuCanvas";
        std::string gameplay = "GameplayCanvas";
        std::string popup = "PopupMenuCanvas";
    };
};

}  // namespace Settings

}  // namespace mosaria
