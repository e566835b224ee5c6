#pragma once

#include <string>
#include <vector>

#include "platform/core/routine.h"

namespace mosaria {

class Node;

/// A piece of behaviour or looks on a node, made by Node::Add and gone with the node.
///
/// The callbacks come on the main thread in this order. OnCreated, once, shown or not: when the whole template
/// that holds the node has been built (parents first, so every field that the layout fills is set), or at once when
/// the component is added to a finished node. OnShown and OnHidden whenever IsShown changes. OnStart, once, before
/// the first frame in which it is shown. OnFrame and later OnLateFrame in each frame while it is shown, in order of
/// creation. OnDestroyed last, after a final OnHidden.
class Component : public Owner {
public:
    virtual ~Component();

    /// Not yet there in the constructor.
    Node& GetNode() const { return *node_; }
    /// The class name without its namespace.
    std::string ClassName() const;

    bool IsEnabled() const { return isEnabled_; }
    void SetEnabled(bool enabled);
    /// Created and enabled, on a node that is shown.
    bool IsShown() const { return isShown_; }

    /// Spawns a routine that also ends when the node is hidden; on a hidden node it does not start. A routine that
    /// must go on meanwhile is started with `Spawn(*this, ...)`.
    RoutineHandle StartRoutine(Routine routine);
    /// Ends everything started with StartRoutine.
    void StopRoutines();

protected:
    Component();

    virtual void OnCreated() {}
    virtual void OnShown() {}
    virtual void OnStart() {}
    virtual void OnFrame(float /*seconds*/) {}
    virtual void OnLateFrame(float /*seconds*/) {}
    /// The node's size is different from the last frame's; comes after layout, while shown.
    virtual void OnResized() {}
    /// These three reach the components that are shown.
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnFocus(bool /*focused*/) {}
    virtual void OnQuit() {}
    virtual void OnHidden() {}
    virtual void OnDestroyed() {}

private:
    friend class Node;
    friend class Stage;

    /// Which of the per-frame callbacks a class overrides; the others are never called, so idle components are free.
    struct Interests {
        bool frame = false;
        bool lateFrame = false;
        bool resize = false;
    };

    template <class T>
    static constexpr Interests InterestsOf() {
        using Timed = void (Component::*)(float);
        using Plain = void (Component::*)();
        return {!requires {requires std::same_as<decltype(&T::OnFrame), Timed>;
    }
    , !requires { requires std::same_as<decltype(&T::OnLateFrame), Timed>; },
        !requires { requires std::same_as<decltype(&T::OnResized), Plain>; }
};
}  // namespace mosaria

void Create();
void RefreshShown();
void Destroy();

Node* node_ = nullptr;
std::unique_ptr<Scope> routines_;
Interests interests_;
bool isEnabled_ = true;
bool isCreated_ = false;
bool isShown_ = false;
bool isStarted_ = false;
}
;

}  // namespace mosaria
