#include "platform/core/changes.h"

namespace mosaria {
namespace {

// Only differences between two readings mean anything, so it need not start afresh with each run.
thread_local std::uint64_t changeCount = 1;

}  // namespace

void MarkChanged() {
    ++changeCount;
}

std::uint64_t ChangeCount() {
    return changeCount;
}

}  // namespace mosaria
