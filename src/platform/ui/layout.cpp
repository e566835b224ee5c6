#include "platform/ui/layout.h"

#include <algorithm>
#include <ranges>

#include "platform/core/changes.h"
#include "platform/core/run_state.h"

namespace mosaria {
namespace {

/// Widths travel down the tree and heights back up, so nested rules settle in a few sweeps.
constexpr int kMaxSweeps = 4;

struct ShownRules {
    std::vector<LayoutRule*> rules;
};

int Depth(const Node& node) {
    return node.Parent() ? Depth(*node.Parent()) + 1 : 0;
}

/// `rules` has parents before their children.
void Settle(const std::vector<LayoutRule*>& rules) {
    for (int sweep = 0; sweep < kMaxSweeps; ++sweep) {
        const std::uint64_t before = ChangeCount();
        for (LayoutRule* rule : rules) rule->Arrange();
        if (ChangeCount() == before) return;
        for (LayoutRule* rule : rules | std::views::reverse) rule->Arrange();
    }
}

void CollectActiveRules(const Node& node, std::vector<LayoutRule*>& rules) {
    for (const auto& component : node.Components())
        if (auto* rule = dynamic_cast<LayoutRule*>(component.get()); rule && rule->IsEnabled()) rules.push_back(rule);
    for (const Node* child : node.Children())
        if (child->IsActive()) CollectActiveRules(*child, rules);
}

}  // namespace

void LayoutRule::OnShown() {
    auto& rules = PerRun<ShownRules>().rules;
    const auto depthOf = [](const LayoutRule* rule) { return Depth(rule->GetNode()); };
    // A rule that moves to another depth while shown may cost a sweep more, and nothing worse.
    const int depth = depthOf(this);
    rules.insert(std::ranges::find_if(rules, [&](const LayoutRule* rule) { return depthOf(rule) > depth; }), this);
}

void LayoutRule::OnHidden() {
    std::erase(PerRun<ShownRules>().rules, this);
}

void FitContent::Arrange() {
    Node& node = GetNode();
    auto* content = node.Get<Measurable>();
    if (!content) return;
    if (axes != Axes::Height) node.SetWidth(glm::clamp(content->PreferredSize().x, minSize.x, maxSize.x));
    if (axes != Axes::Width) node.SetHeight(glm::clamp(content->PreferredSize().y, minSize.y, maxSize.y));
}

void FitAspect::SetRatio(float aspect) {
    SetVisible(ratio_, aspect);
}

void FitAspect::Arrange() {
    Node& node = GetNode();
    if (!(ratio_ > 0)) return;
    if (mode == Mode::HeightFromWidth) {
        node.SetHeight(node.Size().x / ratio_);
        return;
    }
    const Vec2 room = node.Parent()->Size();
    const float width =
        mode == Mode::InsideParent ? std::min(room.x, room.y * ratio_) : std::max(room.x, room.y * ratio_);
    node.Place(node.Pivot(), Vec2(0), {width, width / ratio_});
}

void UpdateLayout(Node& root) {
    std::vector<LayoutRule*> rules;
    CollectActiveRules(root, rules);
    Settle(rules);
}

void UpdateShownLayouts() {
    // A copy, because arranging may show or hide nodes.
    Settle(std::vector(PerRun<ShownRules>().rules));
}

}  // namespace mosaria
