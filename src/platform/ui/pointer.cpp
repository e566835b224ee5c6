/*
 * Converts a finger's screen position into a node's own space, and climbs through the parents to
 * see whether an enabled group blocks interaction.
 */
#include "platform/ui/pointer.h"

#include "platform/device/screen.h"
#include "platform/ui/group.h"

namespace mosaria {

Vec2 Pointer::In(const Node& node) const {
    return node.ToLocal(Screen::Current().ToWorld(position));
}

bool IsInteractable(const Node& node) {
    const auto* group = node.Get<Group>();
    if (group && group->IsEnabled() && !group->interactable) return false;
    return !node.Parent() || IsInteractable(*node.Parent());
}

}  // namespace mosaria
