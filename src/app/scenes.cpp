/*
 * Registers builder functions under scene names and asks the stage to load a scene by name. The
 * main scene is registered along with the splash, as the splash panel later loads it by that name.
 */
#include "app/scenes.h"

#include "ads_analytics/ads/ad_service.h"
#include "ads_analytics/startup/app_domain.h"
#include "ads_analytics/startup/splash_panel.h"
#include "app/main_menu.h"
#include "game_screen/completion/unclaimed_reward.h"
#include "game_screen/play/effects.h"
#include "game_screen/tutorials/tutorials.h"
#include "menu_pages/stock/stock_canvases.h"
#include "platform/scene/stage.h"
#include "platform/scene/templates.h"
#include "services/save/save_game_service.h"
#include "services/service_nodes.h"
#include "ui_framework/menu/main_canvases.h"

namespace mosaria {
namespace {

constexpr const char* kSplashSceneName = "Splash";
constexpr const char* kStockSceneName = "Stock";

// This builder alone adds AppDomain and AdService, so the stock front end, which does not register
// this scene, starts without them.
void BuildSplashScene(Node& scene) {
    BuildKeptServices(scene);
    scene.AddChild("AppDomain").Add<AppDomain>();
    scene.AddChild("AdService").Add<AdService>().units = AdUnits::Configured();
    scene.AddChild("SplashPanel", BuildSplashPanel);
}

void BuildMainScene(Node& scene) {
    BuildMainSceneServices(scene, GameEffects());
    BuildTutorials(scene);
    // The payout comes after the scene's services are built and before its canvases, so the
    // canvases are built when it has already run.
    UnclaimedReward::PayOut();

    CanvasContents contents;
    contents.mainMenu = BuildMainMenuContents;
    BuildMainCanvases(scene, contents);
}

void BuildStockScene(Node& scene) {
    // The stock front end has no splash scene, whose domain reads the saves at start-up, so it does so itself.
    SaveGameService::Init();
    BuildMainSceneServices(scene);
    BuildStockCanvases(scene);
}

}  // namespace

void OpenFirstScene() {
    RegisterTemplate(kSplashSceneName, BuildSplashScene);
    RegisterTemplate(kMainSceneName, BuildMainScene);
    Stage::Current().LoadScene(kSplashSceneName);
}

void OpenStockScene() {
    RegisterTemplate(kStockSceneName, BuildStockScene);
    Stage::Current().LoadScene(kStockSceneName);
}

}  // namespace mosaria
