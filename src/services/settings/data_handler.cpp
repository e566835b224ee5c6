/*
 * Answers questions about presets and saved progress, and ties the app record to the component's
 * life. The record is loaded on creation, but only by the instance that claims its place, and is
 * saved on pause and on quit. Lookups by settings id go through GetPuzzleSettingsIndex, whose -1
 * turns into a piece count of 0.
 */
#include "services/settings/data_handler.h"

#include <cmath>

#include "model/internal_app_settings.h"
#include "platform/device/screen.h"
#include "services/save/save_app_service.h"
#include "services/save/save_game_service.h"

namespace mosaria {

int DataHandler::GetPuzzlePicesesCountBySettingsID(std::string_view settingsId) const {
    const int index = GetPuzzleSettingsIndex(settingsId);
    return index < 0 ? 0 : puzzleSettingsObjects[index]->puzzleSettings.PieceCount();
}

int DataHandler::GetRowCount(std::string_view settingsId) const {
    // The root is cut to a whole number: 144 pieces give 12 rows, and an unknown id gives 0.
    return static_cast<int>(std::sqrt(GetPuzzlePicesesCountBySettingsID(settingsId)));
}

int DataHandler::GetPuzzleSettingsIndex(std::string_view settingsId) const {
    for (int i = 0; i < std::ssize(puzzleSettingsObjects); ++i)
        if (puzzleSettingsObjects[i]->puzzleSettings.id == settingsId) return i;
    return -1;
}

int DataHandler::GetPuzzleProgress(std::string_view pictureID) const {
    const auto played = SaveGameService::FindPlayedGame(pictureID);
    if (!played || played->TotalCount <= 0) return 0;
    // Fractions are cut, not rounded: 143 of 144 pieces give 99.
    return static_cast<int>(Clamp01(static_cast<float>(played->PlacedCount) / static_cast<float>(played->TotalCount)) *
                            100);
}

void DataHandler::OnCreated() {
    if (!ClaimInstance()) return;
    Screen::Current().SetTargetFrameRate(Settings::InternalAppSettings::TargetFramerate);
    SaveAppService::LoadSavedGameData();
}

void DataHandler::OnPause(bool paused) {
    if (paused) SaveAppService::SaveAppData();
}

void DataHandler::OnQuit() {
    SaveAppService::SaveAppData();
}

}  // namespace mosaria
