/*
 * Stores each option as an integer under a key of its own and falls back to the option's default
 * until a value is written. A new value is written before the event is raised, so listeners that
 * read it back get the new one.
 */
#include "services/settings/settings_service.h"

#include "platform/core/run_state.h"
#include "platform/io/preferences.h"

namespace mosaria {
namespace {

struct SettingsListeners {
    Event<SettingsOptions, bool> changed;
};

// Built from NameOf, so a changed name would leave the stored value behind under the old key.
std::string KeyOf(SettingsOptions option) {
    return std::string("App_Settings_").append(NameOf(option));
}

}  // namespace

bool SettingsService::GetSettingValue(SettingsOptions option) {
    return Prefs().GetInt(KeyOf(option), Settings::AppSettings::DefaultSettings(option)) == 1;
}

void SettingsService::SetSettingValue(SettingsOptions option, bool value) {
    Prefs().SetInt(KeyOf(option), value);
    OnSettingsChanged().Raise(option, value);
}

Event<SettingsOptions, bool>& SettingsService::OnSettingsChanged() {
    return PerRun<SettingsListeners>().changed;
}

}  // namespace mosaria
