/*
 * Keeps the tree of nodes: adding, moving, ordering, hiding and destroying branches, and telling
 * the components in them. While a template runs, components are only attached; the outermost Build
 * then creates them all before it shows them. Building, hiding and destroying first gather the
 * components concerned in a list, because callbacks may alter the tree during the loop.
 */
#include "platform/scene/node.h"

#include <algorithm>
#include <cassert>
#include <ranges>

#include "platform/core/changes.h"
#include "platform/scene/stage.h"

namespace mosaria {

Node::Node(std::string name, Node* parent) : name_(std::move(name)), parent_(parent) {}

Node::~Node() {
    for (const Node* child : children_) delete child;
}

Node& Node::SetName(std::string name) {
    name_ = std::move(name);
    return *this;
}

// Leaves out the root's name: a Title in a Bar below the root gives "Bar/Title".
std::string Node::Path() const {
    return parent_ && parent_->parent_ ? parent_->Path() + '/' + name_ : name_;
}

// Takes one name per call: for "Bar/Title" it finds Bar here, then asks it for Title. Of children
// with the same name, only the first is searched.
Node* Node::FindChild(std::string_view path) const {
    const std::size_t slash = path.find('/');
    const auto child = std::ranges::find(children_, path.substr(0, slash), &Node::name_);
    if (child == children_.end()) return nullptr;
    return slash == std::string_view::npos ? *child : (*child)->FindChild(path.substr(slash + 1));
}

bool Node::IsInside(const Node& ancestor) const {
    return this == &ancestor || (parent_ && parent_->IsInside(ancestor));
}

Node& Node::AddChild(std::string name) {
    Node& child = *children_.emplace_back(new Node(std::move(name), this));
    child.isShown_ = isShown_;
    child.isBeingBuilt_ = isBeingBuilt_;
    if (!GetLife()) child.EndLives();
    MarkChanged();
    return child;
}

Node& Node::AddChild(std::string name, const Template& build) {
    return AddChild(std::move(name)).Build(build);
}

Node& Node::Build(const Template& build) {
    // A build inside another finds the flag set and leaves the finishing to the outer one.
    const bool isOutermost = !std::exchange(isBeingBuilt_, true);
    build(*this);
    if (isOutermost) FinishBuilding();
    return *this;
}

void Node::FinishBuilding() {
    // Cleared first, so that whatever OnCreated adds is created at once instead of waiting for a
    // build that is over.
    ForEachNode([](Node& node) { node.isBeingBuilt_ = false; });
    const std::vector<Component*> components = ComponentsBelow();
    for (Component* component : components) component->Create();
    for (Component* component : components) component->RefreshShown();
}

void Node::Attach(std::unique_ptr<Component> component, Component::Interests interests) {
    Component& added = *components_.emplace_back(std::move(component));
    added.node_ = this;
    added.interests_ = interests;
    MarkChanged();
    // On a destroyed node the component is kept but not created: Create returns when its life has
    // ended.
    if (!GetLife()) added.EndLife();
    if (isBeingBuilt_) return;
    added.Create();
    added.RefreshShown();
}

void Node::SetParent(Node& parent, Keep keep) {
    if (&parent == parent_ || isDestroyed_ || parent.isDestroyed_) return;
    assert(!parent.IsInside(*this));

    const WorldPlacement before = GetWorldPlacement();
    std::erase(parent_->children_, this);
    parent_ = &parent;
    parent.children_.push_back(this);
    InvalidatePlacement();
    MarkChanged();
    if (keep == Keep::World) SetWorldPlacement(before);

    // The outer build finishes only its own branch and would no longer reach this one.
    if (isBeingBuilt_ && !parent.isBeingBuilt_) FinishBuilding();
    RefreshShown();
}

int Node::SiblingIndex() const {
    if (!parent_) return 0;
    return static_cast<int>(std::ranges::find(parent_->children_, this) - parent_->children_.begin());
}

void Node::SetSiblingIndex(int index) {
    if (!parent_) return;
    std::vector<Node*>& siblings = parent_->children_;
    index = std::clamp(index, 0, parent_->ChildCount() - 1);
    if (siblings[index] == this) return;
    std::erase(siblings, this);
    // The index counts without this node: in A, B, C, moving A to 2 first leaves B, C and then
    // gives B, C, A.
    siblings.insert(siblings.begin() + index, this);
    MarkChanged();
}

void Node::MoveToLast() {
    if (parent_) SetSiblingIndex(parent_->ChildCount() - 1);
}

// Hides the branch while it still hangs in the tree, so OnHidden and OnDestroyed can look up their
// parents, and unlinks it last. The flag is set first: it makes PropagateShown hide the branch,
// and stops a callback from destroying it again.
void Node::Destroy() {
    if (!parent_ || std::exchange(isDestroyed_, true)) return;
    RefreshShown();
    for (Component* component : ComponentsBelow()) component->Destroy();
    EndLives();

    std::erase(parent_->children_, this);
    parent_ = nullptr;
    Stage::Current().destroyed_.emplace_back(this);
    MarkChanged();
}

void Node::DestroyChildren() {
    // A copy, since Destroy takes each child out of the list.
    const std::vector<Node*> children = children_;
    for (Node* child : children | std::views::reverse) child->Destroy();
}

void Node::EndLives() {
    ForEachNode([](Node& node) {
        node.isDestroyed_ = true;
        node.EndLife();
        for (const auto& component : node.components_) component->EndLife();
    });
}

Node& Node::SetActive(bool active) {
    if (SetVisible(isActive_, active)) RefreshShown();
    return *this;
}

void Node::RefreshShown() {
    // The whole branch has its new state before any callback sees it.
    std::vector<Component*> affected;
    PropagateShown(affected);
    for (Component* component : affected) component->RefreshShown();
}

void Node::PropagateShown(std::vector<Component*>& affected) {
    const bool shown = isActive_ && !isDestroyed_ && (!parent_ || parent_->isShown_);
    // Nodes below depend only on this result and their own flags, so they need no visit.
    if (shown == isShown_) return;
    isShown_ = shown;
    for (const auto& component : components_) affected.push_back(component.get());
    for (Node* child : children_) child->PropagateShown(affected);
}

void Node::ForEachNode(const std::function<void(Node&)>& visit) {
    visit(*this);
    for (Node* child : children_) child->ForEachNode(visit);
}

void Node::ForEachComponent(const std::function<void(Component&)>& visit) const {
    for (const auto& component : components_) visit(*component);
    for (const Node* child : children_) child->ForEachComponent(visit);
}

std::vector<Component*> Node::ComponentsBelow() const {
    std::vector<Component*> components;
    ForEachComponent([&](Component& component) { components.push_back(&component); });
    return components;
}

}  // namespace mosaria
