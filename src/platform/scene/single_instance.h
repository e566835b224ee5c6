#pragma once

#include "platform/core/run_state.h"
#include "platform/scene/node.h"

namespace mosaria {

/// A base for a component of which the running game has one: `class Foo : public Component, public
/// SingleInstance<Foo>`, with `if (!ClaimInstance()) return;` at the top of OnCreated.
template <class T>
class SingleInstance {
public:
    /// Null while there is none.
    static T* Instance() { return PerRun<Slot>().instance.Get(); }

protected:
    /// Becomes the instance; when there is one already, destroys its own node and returns false.
    bool ClaimInstance() {
        T* self = static_cast<T*>(this);
        if (!Instance()) PerRun<Slot>().instance = self;
        if (Instance() != self) self->GetNode().Destroy();
        return Instance() == self;
    }

private:
    struct Slot {
        Handle<T> instance;
    };
};

}  // namespace mosaria
