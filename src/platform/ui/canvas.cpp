/*
 * Keeps a canvas node fitted to the screen and finds the node under a touch. A hit test converts
 * the screen point to world space once, then walks the tree front to back; the first node that
 * takes touches, covers the point and is let through from above wins.
 */
#include "platform/ui/canvas.h"

#include <ranges>

#include "platform/device/screen.h"
#include "platform/scene/stage.h"
#include "platform/ui/button.h"
#include "platform/ui/graphic.h"
#include "platform/ui/group.h"
#include "platform/ui/scroll_view.h"

namespace mosaria {
namespace {

bool TakesTouches(const Component& component) {
    if (!component.IsShown()) return false;
    if (const auto* graphic = dynamic_cast<const Graphic*>(&component)) return graphic->IsHitTarget();
    return dynamic_cast<const Control*>(&component) || dynamic_cast<const ScrollView*>(&component);
}

// The upright world rectangle also spans corners that a rotated node leaves empty, so the local
// test has to agree.
bool Covers(const Node& node, Vec2 world) {
    return node.WorldRect().Contains(world) && node.LocalRect().Contains(node.ToLocal(world));
}

/// Whether the groups, clips and the canvas at and above `hit` let a touch at this point reach it.
bool IsReachable(const Node& hit, Vec2 world) {
    for (const Node* node = &hit; node; node = node->Parent()) {
        if (const auto* group = node->Get<Group>(); group && group->IsShown() && !group->blocksTouches) return false;
        if (const auto* clip = node->Get<Clip>(); clip && clip->IsShown() && !node->WorldRect().Contains(world))
            return false;
        // The nearest canvas ends the walk: groups and clips on its own node count, those further
        // up do not.
        if (const auto* canvas = node->Get<Canvas>()) return canvas->takesInput;
    }
    return false;
}

Node* FrontMostAt(Node& node, Vec2 world) {
    if (!node.IsShown()) return nullptr;
    for (Node* child : node.Children() | std::views::reverse)
        if (Node* hit = FrontMostAt(*child, world)) return hit;

    const bool isHit = !node.Components().empty() && Covers(node, world) &&
                       std::ranges::any_of(node.Components(), [](const auto& c) { return TakesTouches(*c); });
    // An unreachable node yields null, so the search goes on to what lies behind it.
    return isHit && IsReachable(node, world) ? &node : nullptr;
}

}  // namespace

void Canvas::OnCreated() {
    Screen::Current().OnCanvasesMustFit.Subscribe(*this, &Canvas::FitScreen);
    FitScreen();
}

void Canvas::SetMatch(Match match) {
    match_ = match;
    FitScreen();
}

float Canvas::ScaleFactor() const {
    const Vec2 scale = Screen::Current().Size() / referenceSize_;
    // With the default reference, a screen of 2358 by 2556 has scales 2 and 1. Expand takes 1,
    // which leaves the canvas 2358 by 2556 units.
    if (match_ == Match::Expand) return std::min(scale.x, scale.y);
    return match_ == Match::Width ? scale.x : scale.y;
}

void Canvas::FitScreen() {
    const Screen& screen = Screen::Current();
    GetNode()
        .Place(anchor::kCenter, Vec2(0), screen.Size() / ScaleFactor())
        .SetScale(ScaleFactor() / screen.PixelsPerWorldUnit());
}

Node* Canvas::HitTest(Vec2 screenPoint) const {
    return FrontMostAt(GetNode(), Screen::Current().ToWorld(screenPoint));
}

Node* HitTest(Vec2 screenPoint) {
    return FrontMostAt(Stage::Current().Root(), Screen::Current().ToWorld(screenPoint));
}

}  // namespace mosaria
