/*
 * Lists the nodes that a player could see and tells which of them a tap would reach. Collect walks
 * the tree with parents before children, handing down the clipping window and the opacity gathered
 * so far. IsReachable then asks the hit test about the centre of the part in view.
 */
#include "drive/visible_nodes.h"

#include "platform/device/screen.h"
#include "platform/scene/stage.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/group.h"
#include "platform/ui/text.h"

namespace mosaria {
namespace {

constexpr float kFaintestVisible = 0.01f;

void Collect(Node& node, Rect window, float alpha, std::vector<VisibleNode>& visible) {
    if (const auto* group = node.Get<Group>(); group && group->IsShown()) alpha *= group->Alpha();
    // Opacities multiply on the way down: 0.1 within 0.05 gives 0.005, which hides the whole
    // subtree.
    if (!node.IsShown() || alpha < kFaintestVisible) return;

    const Rect rect = Screen::Current().ToScreen(node.WorldRect()).Intersection(window);
    if (!rect.IsEmpty() && !node.Components().empty() && node.FindAbove<Canvas>()) {
        VisibleNode& entry = visible.emplace_back(&node, rect);
        if (const auto* text = node.Get<Text>(); text && text->IsShown()) entry.text = text->GetText();
    }
    if (const auto* clip = node.Get<Clip>(); clip && clip->IsShown()) window = rect;
    // Children are visited even if the node itself is out of view, as they may reach beyond it.
    for (Node* child : node.Children()) Collect(*child, window, alpha, visible);
}

}  // namespace

bool VisibleNode::IsReachable() const {
    const Node* hit = HitTest(rect.Center());
    if (!hit) return false;
    const auto* holder = node->FindAbove<Control>();
    // A hit elsewhere in the same control counts, provided that the control can react.
    if (holder && hit->FindAbove<Control>() == holder) return holder->CanReact();
    return hit->IsInside(*node);
}

std::vector<VisibleNode> VisibleNodes() {
    std::vector<VisibleNode> visible;
    Collect(Stage::Current().Root(), Rect::FromCorners(Vec2(0), Screen::Current().Size()), 1, visible);
    return visible;
}

}  // namespace mosaria
