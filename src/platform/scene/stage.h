#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/scene/node.h"

namespace mosaria {

/// The tree of everything that exists, and the sender of the components' callbacks.
class Stage {
public:
    Stage();
    ~Stage();
    static Stage& Current();

    /// Holds the scene's node and the kept nodes. Its space is the world.
    Node& Root() { return *root_; }

    /// Before the next frame, destroys the present scene and builds the template registered under `name` into a
    /// node of that name.
    void LoadScene(std::string name);
    const std::string& SceneName() const { return sceneName_; }
    /// Moves `node` out of its scene, so that it outlives scene switches.
    void KeepAcrossScenes(Node& node);

    // The application calls the rest, in this order within a frame.

    void SwitchScene();
    void StartComponents();
    void SendFrame(float seconds);
    void SendLateFrame(float seconds);
    void SendResizes();
    void FreeDestroyed();

    void SendPause(bool paused);
    void SendFocus(bool focused);
    void SendQuit();
    /// Destroys every node.
    void Clear();

private:
    friend class Component;
    friend class Node;

    struct SizeWatch {
        Component* component;
        Vec2 size;
    };

    void Enlist(Component& component);
    static void SendTimed(const std::vector<Component*>& components, void (Component::*callback)(float), float seconds);
    void SendToShown(const std::function<void(Component&)>& send);

    std::unique_ptr<Node> root_;
    Handle<Node> scene_;
    std::string sceneName_;
    std::optional<std::string> requestedScene_;

    std::vector<Component*> toStart_;
    std::vector<Component*> framed_;
    std::vector<Component*> lateFramed_;
    std::vector<SizeWatch> sizeWatches_;
    std::vector<std::unique_ptr<Node>> destroyed_;
};

}  // namespace mosaria
