/*
 * Joins the puzzle engine's hooks to the two tutorial managers, so that the engine needs to know
 * neither. The managers belong to a scene, while the subscriptions belong to RunOwner, so the
 * handlers look up the current instance whenever an event fires.
 */
#include "game_screen/tutorials/tutorials.h"

#include "game_screen/tutorials/finger.h"
#include "game_screen/tutorials/newbee_manager.h"
#include "game_screen/tutorials/newbie_tool_manager.h"
#include "puzzle_engine/puzzle_hooks.h"

namespace mosaria {
namespace {

constexpr NewbeeStep kFirstPlay = NewbeeStep::Newbee_FirstPlay;

void Demonstrate(const FirstPlayDemonstration& shown) {
    // Needs a living manager, unlike the other handlers, which check for one.
    NewbeeManager::Instance()->StartNewbeeStep(
        {.step = kFirstPlay,
         .stepTrans = shown.stepTrans,
         .stepObjects = {shown.stepObjects.begin(), shown.stepObjects.end()},
         .stepPositions = {shown.stepPositions.begin(), shown.stepPositions.end()},
         .stepScales = shown.stepScales});
}

// Args is deduced from both the event and the method, so a listener whose parameters differ from
// the event's does not compile.
template <class... Args>
void TellToolTutorials(Event<Args...>& event, void (NewbieToolManager::*listener)(Args...)) {
    event.Subscribe(RunOwner(), [listener](Args... args) {
        if (NewbieToolManager* manager = NewbieToolManager::Instance()) (manager->*listener)(args...);
    });
}

}  // namespace

void BuildTutorials(Node& scene) {
    scene.AddChild("NewbeeManager").Add<NewbeeManager>().FingerPrefab = BuildFinger;
    scene.AddChild("NewbieToolManager").Add<NewbieToolManager>();
}

void ConnectTutorialsToEngine() {
    PuzzleHooks& hooks = PuzzleHooks::Current();
    // With no manager the answer is no, and a demonstration is not asked for.
    hooks.needsFirstPlay = [] {
        const NewbeeManager* manager = NewbeeManager::Instance();
        return manager && manager->CheckNeedNewbeeStep(kFirstPlay);
    };
    hooks.OnFirstPlayDemonstration.Subscribe(RunOwner(), Demonstrate);
    hooks.OnFirstPlayFinished.Subscribe(RunOwner(), [] {
        if (NewbeeManager* manager = NewbeeManager::Instance()) manager->CompleteNewbeeStep(kFirstPlay);
    });
    TellToolTutorials(hooks.OnPieceSnep, &NewbieToolManager::OnPieceSnep);
    TellToolTutorials(hooks.OnPuzzleOnBoard, &NewbieToolManager::OnPuzzleOnBoard);
    TellToolTutorials(hooks.OnPuzzleInTray, &NewbieToolManager::OnPuzzleInTray);
}

}  // namespace mosaria
