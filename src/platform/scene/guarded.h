#pragma once

#include <exception>

#include "platform/core/log.h"
#include "platform/scene/component.h"

namespace mosaria {

/// Runs a callback of `component` and logs an exception that escapes it. One component's failure must not end the
/// game or cost the others their turn: on pause and quit, they are about to save.
template <class Call>
void Guarded(const Component& component, Call&& call) {
    try {
        call();
    } catch (const std::exception& exception) {
        LogError("{} failed with an exception: {}", component.ClassName(), exception.what());
    }
}

}  // namespace mosaria
