/*
 * Keeps the tray's row mode in memory and in the preferences. The constructor reads the stored
 * value, and SetIsDoubleRow then updates both before it raises the event, so listeners already see
 * the new mode. The automatic switch goes through the same setter.
 */
#include "services/settings/settings_game_manager.h"

#include "platform/core/run_state.h"
#include "platform/io/preferences.h"

namespace mosaria {
namespace {

constexpr std::string_view kDoubleRowKey = "Settings_IsDoubleRow";
constexpr std::string_view kHasAutoEnabledKey = "Settings_HasAutoEnabledDoubleRowForLargePuzzle";
constexpr int kLargePuzzlePieces = 144;

}  // namespace

SettingsGameManager::SettingsGameManager() : isDoubleRow_(Prefs().GetInt(kDoubleRowKey) == 1) {}

SettingsGameManager& SettingsGameManager::Instance() {
    return PerRun<SettingsGameManager>();
}

void SettingsGameManager::SetIsDoubleRow(bool value) {
    if (value == isDoubleRow_) return;
    isDoubleRow_ = value;
    Prefs().SetInt(kDoubleRowKey, value);
    Prefs().Save();
    OnDoubleRowModeChanged.Raise(value);
}

bool SettingsGameManager::TryAutoEnableDoubleRowForLargePuzzle(int pieceCount) {
    if (pieceCount < kLargePuzzlePieces || Prefs().GetInt(kHasAutoEnabledKey) == 1) return false;
    const bool hadOneRow = !isDoubleRow_;
    // Set even when two rows were already on, so that a later return to one row is not overridden.
    Prefs().SetInt(kHasAutoEnabledKey, 1);
    SetIsDoubleRow(true);
    // SetIsDoubleRow returns before its own Save when the mode is unchanged, so the flag needs
    // this one.
    Prefs().Save();
    return hadOneRow;
}

}  // namespace mosaria
