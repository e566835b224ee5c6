#include "platform/core/changes.h"

#include <cassert>

#include "platform/core/run_state.h"

namespace mosaria {
namespace {

// Only differences between two readings mean anything, so it need not start afresh with each run.
thread_local std::uint64_t changeCount = 1;

}  // namespace

void MarkChanged() {
    // Another thread would only count its own changes, and the frame would never hear of them. Nor is there a frame
    // to hear of them while no application runs.
    assert(IsMainThread());
    ++changeCount;
}

std::uint64_t ChangeCount() {
    return changeCount;
}

}  // namespace mosaria
