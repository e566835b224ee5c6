/*
 * Holds the node tree of a run and calls its components' callbacks. LoadScene only notes a name;
 * SwitchScene later destroys the present scene and builds the new one beside the kept nodes.
 * Enlist sorts components into lists by the callbacks they want, and the frame methods walk these,
 * passing over hidden components. The lists hold bare pointers, so FreeDestroyed has to clear them
 * of destroyed components before the nodes go.
 */
#include "platform/scene/stage.h"

#include "platform/core/log.h"
#include "platform/core/run_state.h"
#include "platform/scene/guarded.h"
#include "platform/scene/templates.h"

namespace mosaria {

Stage::Stage() : root_(new Node("", nullptr)) {
    root_->SetSize(Vec2(0));
}

Stage::~Stage() = default;

Stage& Stage::Current() {
    return PerRun<Stage>();
}

void Stage::LoadScene(std::string name) {
    requestedScene_ = std::move(name);
}

void Stage::KeepAcrossScenes(Node& node) {
    // SwitchScene destroys only the scene's node, so a direct child of the root stays.
    node.SetParent(*root_);
}

void Stage::SwitchScene() {
    // Taken out before building, so a LoadScene made by the template stays for the next switch.
    const std::optional<std::string> name = std::exchange(requestedScene_, std::nullopt);
    if (!name) return;
    const Template* build = FindTemplate(*name);
    // An unknown name leaves the present scene standing.
    if (!build) return LogError("There is no scene named {}", *name);

    if (scene_) scene_->Destroy();
    sceneName_ = *name;
    scene_ = &root_->AddChild(*name, [build](Node& scene) {
        // Behind the kept nodes, which may hold overlays that outlive it.
        scene.SetSize(Vec2(0)).MoveToFirst();
        (*build)(scene);
    });
}

void Stage::Enlist(Component& component) {
    if (component.interests_.frame) framed_.push_back(&component);
    if (component.interests_.lateFrame) lateFramed_.push_back(&component);
    if (component.interests_.resize) sizeWatches_.push_back({&component, component.GetNode().Size()});
}

// The lists below are walked by index, because a callback may add to them.

void Stage::StartComponents() {
    for (std::size_t i = 0; i < toStart_.size(); ++i) {
        Component& component = *toStart_[i];
        // isStarted_ is set only when shown, so a hidden component leaves the list still
        // unstarted; one listed twice starts once.
        if (component.isShown_ && !std::exchange(component.isStarted_, true))
            Guarded(component, [&] { component.OnStart(); });
    }
    toStart_.clear();
}

void Stage::SendTimed(const std::vector<Component*>& components, void (Component::*callback)(float), float seconds) {
    for (std::size_t i = 0; i < components.size(); ++i) {
        Component& component = *components[i];
        if (component.isShown_ && component.isStarted_) Guarded(component, [&] { (component.*callback)(seconds); });
    }
}

void Stage::SendFrame(float seconds) {
    SendTimed(framed_, &Component::OnFrame, seconds);
}

void Stage::SendLateFrame(float seconds) {
    SendTimed(lateFramed_, &Component::OnLateFrame, seconds);
}

void Stage::SendResizes() {
    for (std::size_t i = 0; i < sizeWatches_.size(); ++i) {
        Component& component = *sizeWatches_[i].component;
        if (!component.isShown_) continue;
        const Vec2 size = component.GetNode().Size();
        // The new size is stored before the callback, so a size that OnResized itself changes is
        // reported in the next pass. A change made while hidden waits until the component is
        // shown.
        if (std::exchange(sizeWatches_[i].size, size) == size) continue;
        Guarded(component, [&] { component.OnResized(); });
    }
}

void Stage::FreeDestroyed() {
    if (destroyed_.empty()) return;
    const auto isGone = [](const Component* component) { return !component->GetLife(); };
    for (auto* list : {&toStart_, &framed_, &lateFramed_}) std::erase_if(*list, isGone);
    std::erase_if(sizeWatches_, [&](const SizeWatch& watch) { return isGone(watch.component); });
    // Out of the list before they go, because a destructor may destroy further nodes.
    const auto freed = std::exchange(destroyed_, {});
}

void Stage::SendToShown(const std::function<void(Component&)>& send) {
    // Whether a component is shown is asked just before its call, not once for all. Unstarted
    // components are included.
    for (Component* component : root_->ComponentsBelow())
        if (component->isShown_) Guarded(*component, [&] { send(*component); });
}

void Stage::SendPause(bool paused) {
    SendToShown([paused](Component& component) { component.OnPause(paused); });
}

void Stage::SendFocus(bool focused) {
    SendToShown([focused](Component& component) { component.OnFocus(focused); });
}

void Stage::SendQuit() {
    SendToShown([](Component& component) { component.OnQuit(); });
}

void Stage::Clear() {
    // The scene first: it may still call on the kept services as it goes.
    if (scene_) scene_->Destroy();
    // What is left are the kept nodes; the root itself stays.
    root_->DestroyChildren();
}

}  // namespace mosaria
