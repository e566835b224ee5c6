#include "platform/application.h"

#include "platform/core/changes.h"
#include "platform/core/jobs.h"
#include "platform/core/large_blocks.h"
#include "platform/core/random.h"
#include "platform/device/screen.h"
#include "platform/device/touches.h"
#include "platform/io/http.h"
#include "platform/io/preferences.h"
#include "platform/render/renderer.h"
#include "platform/scene/stage.h"
#include "platform/tween/tween.h"
#include "platform/ui/layout.h"
#include "platform/ui/pointer_dispatcher.h"

namespace mosaria {
namespace {

constexpr float kPreferenceSaveInterval = 1;
/// Components that react to their size may change other sizes; this bounds the back and forth.
constexpr int kMaxLayoutRounds = 4;

}  // namespace

Application::Application(Environment environment) {
    ReturnLargeBlocksWhenFreed();
    // What everything else may still use as it goes comes first, and so goes last.
    Provide(std::make_shared<Renderer>());
    Provide(std::make_shared<AppInfo>(environment.app));
    Provide(std::move(environment.clock));
    Provide(std::move(environment.device));
    Provide(std::move(environment.audio));
    Provide(std::make_shared<Random>(environment.seed));
    Provide(std::make_shared<Preferences>(environment.app.dataFolder / "preferences.json"));
    PerRun<HttpClient>();
    PerRun<Workers>();
    PerRun<Scheduler>();
    PerRun<Tweener>();
    PerRun<Stage>();
    Screen::Current().Change(environment.screenSize, environment.dpi);
}

Application::~Application() {
    Stage& stage = Stage::Current();
    stage.SendQuit();
    // Now as well as last, so that nothing in the tearing down can cost the player a setting.
    Prefs().Save();
    stage.Clear();
    PerRun<Scheduler>().StopAll();
    PerRun<Tweener>().StopAll();
    stage.FreeDestroyed();
    PerRun<Workers>().WaitUntilIdle();
    Prefs().Save();
}

void Application::Step(float seconds) {
    FrameClock& clock = PerRun<FrameClock>();
    clock = {clock.frame + 1, seconds, clock.elapsed + seconds};
    Stage& stage = Stage::Current();
    Scheduler& scheduler = PerRun<Scheduler>();

    stage.SwitchScene();
    stage.StartComponents();
    Touches::Current().BeginFrame();
    PerRun<PointerDispatcher>().Dispatch();
    stage.SendFrame(seconds);
    scheduler.Step();
    // Whatever has been shown in this frame starts before it is first drawn.
    stage.StartComponents();
    PerRun<Tweener>().Step();
    stage.SendLateFrame(seconds);
    LayOut();

    scheduler.Sweep();
    stage.FreeDestroyed();
    SavePreferencesNowAndThen(seconds);
}

void Application::LayOut() {
    for (int round = 0; round < kMaxLayoutRounds && laidOutAt_ != ChangeCount(); ++round) {
        UpdateShownLayouts();
        laidOutAt_ = ChangeCount();
        Stage::Current().SendResizes();
        Stage::Current().StartComponents();
    }
}

void Application::SavePreferencesNowAndThen(float seconds) {
    sincePreferencesSaved_ += seconds;
    if (sincePreferencesSaved_ < kPreferenceSaveInterval) return;
    sincePreferencesSaved_ = 0;
    Prefs().Save();
}

void Application::SetPaused(bool paused) {
    if (std::exchange(isPaused_, paused) == paused) return;
    if (paused) Touches::Current().CancelAll();
    Stage::Current().SendPause(paused);
    AudioOutput::Current().SetPaused(paused);
    Prefs().Save();
}

void Application::SetFocused(bool focused) {
    if (std::exchange(isFocused_, focused) != focused) Stage::Current().SendFocus(focused);
}

bool Application::IsIdle() const {
    return HttpClient::Current().IsIdle() && PerRun<Workers>().IsIdle();
}

}  // namespace mosaria
