#include "platform/core/run_state.h"

#include <stdexcept>

#include "platform/core/type_name.h"

namespace mosaria {
namespace {

thread_local RunState* current = nullptr;

RunState& Current() {
    if (!current) throw std::logic_error("No application is running on this thread");
    return *current;
}

}  // namespace

RunState::RunState() {
    if (current) throw std::logic_error("An application is running already");
    current = this;
}

RunState::~RunState() {
    while (!objects_.empty()) {
        // Out of the lists first, because its destructor may use the others.
        const auto [type, object] = std::move(objects_.back());
        objects_.pop_back();
        byType_.erase(type);
    }
    current = nullptr;
}

void* RunState::Find(std::type_index type) {
    const auto& byType = Current().byType_;
    const auto found = byType.find(type);
    return found == byType.end() ? nullptr : found->second;
}

void RunState::Store(std::type_index type, std::shared_ptr<void> object) {
    // A replaced object stays until the run ends, as someone may still refer to it.
    Current().byType_[type] = object.get();
    Current().objects_.emplace_back(type, std::move(object));
}

bool IsMainThread() {
    return current != nullptr;
}

void FailForMissing(std::type_index type) {
    throw std::logic_error("Nobody has provided a " + TypeName(type));
}

}  // namespace mosaria
