#pragma once

#include <optional>

#include "platform/core/clock.h"
#include "platform/scene/component.h"

namespace mosaria {

/// What the bootstrap has found out about this run. It is `PerRun` state, which a test may set.
struct StartupFlags {
    bool isFirstOpenApp = true;
    bool isFirstDay = false;
    bool isServiceSuiteInitialized = false;
};

/// The bootstrap: welcomes a new install, loads the saved games, looks after the picture cache and brings the service
/// suite up. It is made with the splash scene and lives until the application stops.
class AppDomain : public Component {
public:
    /// This is the install's first run.
    static bool IsFirstOpenApp();
    /// The run began on the UTC date of the install's first run.
    static bool IsFirstDay();
    /// Analytics events are sent, not dropped.
    static bool IsServiceSuiteInitialized();
    /// When the install first ran; none when that is not stored or cannot be read.
    static std::optional<Instant> FirstOpenTime();

private:
    void OnCreated() override;
    void OnQuit() override;
};

}  // namespace mosaria
