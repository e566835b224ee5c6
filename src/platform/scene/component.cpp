/*
 * Steps a component through its life: Create, then RefreshShown as often as needed, then Destroy,
 * mostly as its node calls them. RefreshShown works out the shown state afresh, and the flags turn
 * a repeated call into nothing. Routines live in a scope that is made at first need and dropped to
 * end them.
 */
#include "platform/scene/component.h"

#include "platform/core/changes.h"
#include "platform/core/type_name.h"
#include "platform/scene/stage.h"

namespace mosaria {

Component::Component() = default;

Component::~Component() = default;

std::string Component::ClassName() const {
    return TypeName(typeid(*this));
}

void Component::SetEnabled(bool enabled) {
    if (SetVisible(isEnabled_, enabled)) RefreshShown();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!node_->IsShown()) return {};
    if (!routines_) routines_ = std::make_unique<Scope>();
    return Spawn(*routines_, std::move(routine));
}

void Component::StopRoutines() {
    routines_.reset();
}

void Component::Create() {
    if (isCreated_ || !GetLife()) return;
    isCreated_ = true;
    Stage::Current().Enlist(*this);
    OnCreated();
}

void Component::RefreshShown() {
    if (!node_) return;
    // Comes before the early return, since a disabled component already counts as not shown but
    // may have routines running.
    if (!node_->IsShown()) StopRoutines();

    const bool shown = isCreated_ && isEnabled_ && node_->IsShown();
    if (shown == isShown_) return;
    isShown_ = shown;
    if (shown && !isStarted_) Stage::Current().toStart_.push_back(this);
    shown ? OnShown() : OnHidden();
}

void Component::Destroy() {
    // Destroyed from a callback while its branch was being hidden, it has yet to hear that it is.
    RefreshShown();
    if (std::exchange(isCreated_, false)) OnDestroyed();
    EndLife();
}

}  // namespace mosaria
