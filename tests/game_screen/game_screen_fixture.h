/*
 * Sets up the chooser, the game screen and the reward screens in a headless app, and gives tests
 * short ways to reach and drive them. The constructor registers the screens, builds the services
 * and canvases under one scene node, and fills the "For You" list with the preset pictures. Tests
 * then open the chooser or a game with a record, act through taps or Hands, and leave with the
 * back button. Time moves only when a helper or test steps the app, so each helper that triggers
 * an animation also waits for it.
 */
#pragma once

#include <gmock/gmock.h>

#include "game_screen/chooser/puzzle_choose_diffcult_panel.h"
#include "game_screen/game_panel.h"
#include "game_screen/play/effects.h"
#include "game_screen/rewards/reward_screens.h"
#include "hands/hands.h"
#include "platform/scene/stage.h"
#include "platform/ui/button.h"
#include "services/content/category_picture_local_data.h"
#include "services/media/category_picture_cache.h"
#include "services/service_nodes.h"
#include "support/telemetry_capture.h"
#include "support/test_app.h"
#include "ui_framework/menu/main_canvases.h"
#include "ui_framework/menu/toast_popup.h"

namespace mosaria {

/// The chooser and the game screen over an empty main menu, with the built-in pictures as "For You".
class GameScreenTest : public ::testing::Test {
protected:
    using Names = Settings::InternalAppSettings;

    // Screens are registered before the canvases are built, and the final step gives the new scene
    // its first frame. Options go straight to the app, so a derived fixture can change how it is
    // set up.
    explicit GameScreenTest(HeadlessOptions options = {}) : app(std::move(options)) {
        RegisterScreen<PuzzleChooseDiffcultPanel>(BuildPuzzleChooseDiffcultPanel);
        RegisterScreen<GamePanel>(BuildGamePanel);
        RegisterRewardScreens();
        Stage::Current().Root().AddChild("Scene", [](Node& scene) {
            BuildKeptServices(scene);
            BuildMainSceneServices(scene, GameEffects());
            BuildMainCanvases(scene);
        });
        for (const auto& record : CategoryPictureLocalData::Instance().GetPreset8())
            pictures.push_back(MakePictureItem(record));
        const int count = static_cast<int>(pictures.size());
        CategoryPictureCache::Instance().Set(CategoryPictureCache::ForYouCategoryId, pictures, 1, count, count, true);
        app->Step();
    }

    template <class T>
    static T& Screen() {
        // The result is dereferenced unchecked, so this is for screens that are registered. For a
        // popup that may not exist yet, use Popup, which can return null.
        return *MenuController::GetMenuController(Names::GameplayMenuControllerName())->GetOverlay<T>();
    }
    /// Null until it has been shown.
    template <class T>
    static T* Popup() {
        const auto made = MenuController::GetMenuController(Names::PopupMenuControllerName())->GetOverlays<T>();
        return made.empty() ? nullptr : made.front();
    }
    // Tests for null before asking whether the popup is open, so it can be given to WaitUntil
    // before the popup has ever been made.
    template <class T>
    static bool IsShowing() {
        return Popup<T>() && Popup<T>()->IsOpened();
    }
    static GamePanel& Game() { return Screen<GamePanel>(); }
    static PuzzleChooseDiffcultPanel& Chooser() { return Screen<PuzzleChooseDiffcultPanel>(); }

    void OpenChooser(PictureItemPtr picture) {
        auto request = std::make_shared<ChooseDiffcultMenuOverlayOpenData>();
        request->itemData = std::move(picture);
        // Names the main menu as the place it comes from even when a test calls this with the
        // chooser already up.
        MenuController::SwitchFromToCanvas<PuzzleChooseDiffcultPanel>(Names::MainMenuControllerName(),
                                                                      Names::GameplayMenuControllerName(), request);
        app->Wait(0.5);
    }

    /// 36 pieces of a built-in picture.
    std::shared_ptr<GameOverlayOpenData> Record(int picture = 0) const {
        // The index must lie within `pictures`. The difficulty index keeps its default, so a test
        // that wants another count sets it on the returned record, which is a new object on each
        // call.
        auto game = std::make_shared<GameOverlayOpenData>();
        game->mPictureItemData = pictures[picture];
        game->texture = LoadTexture("PrePic/" + game->PictureID());
        game->totalCount = kPieceCounts[0];
        return game;
    }
    /// Takes no frame, so the board is not ready yet.
    static void Open(OpenDataPtr game) {
        MenuController::SwitchFromToCanvas<GamePanel>(Names::MainMenuControllerName(),
                                                      Names::GameplayMenuControllerName(), std::move(game));
    }
    Hands Play(OpenDataPtr game) {
        Open(std::move(game));
        return Hands(app.Host());
    }
    // Presses the real back button, so whatever the screen does on leaving, saving included,
    // happens here. The wait covers the closing.
    void Leave() {
        app.Tap(Game().backButton->GetNode());
        app->Wait(0.6);
    }

    // Declared first, so the app exists before telemetry and pictures are set up and is destroyed
    // after them.
    TestApp app;
    TelemetryCapture& telemetry = TelemetryCapture::Install();
    std::vector<PictureItemPtr> pictures;
};

}  // namespace mosaria
