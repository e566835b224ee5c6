#pragma once

#include "platform/scene/single_instance.h"
#include "services/settings/categories_repository.h"
#include "services/settings/repositories.h"

namespace mosaria {

/// Holds the main scene's asset lists, sets the frame rate, and saves the app record on pause and quit.
class DataHandler : public Component, public SingleInstance<DataHandler> {
public:
    CategoriesRepository categoriesRepository;
    UIRepository uiRepository;
    AudioRepository audioRepository;
    EffectRepository effectRepository;
    /// The piece-count presets, in display order.
    std::vector<PuzzleSettingsPtr> puzzleSettingsObjects;

    /// 0 for an unknown id.
    int GetPuzzlePicesesCountBySettingsID(std::string_view settingsId) const;
    int GetRowCount(std::string_view settingsId) const;
    /// -1 for an unknown id.
    int GetPuzzleSettingsIndex(std::string_view settingsId) const;
    /// In whole percent; 0 for a picture without a saved game.
    int GetPuzzleProgress(std::string_view pictureID) const;

private:
    void OnCreated() override;
    void OnPause(bool paused) override;
    void OnQuit() override;
};

}  // namespace mosaria
