#pragma once

#include "model/settings.h"
#include "platform/core/event.h"

namespace mosaria {

/// The gameplay options, kept in the preferences.
class SettingsService {
public:
    static bool GetSettingValue(SettingsOptions option);
    static void SetSettingValue(SettingsOptions option, bool value);
    /// Raised by every SetSettingValue, changed or not.
    static Event<SettingsOptions, bool>& OnSettingsChanged();
};

}  // namespace mosaria
