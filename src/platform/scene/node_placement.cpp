/*
 * Turns anchors, pivot, offsets, scale and rotation into sizes and world transforms. The setters
 * end in SetPlacement, which stores a changed value and marks the branch stale; the node's own
 * size and transform are worked out when next read. ResolvePlacement does that from the parent's
 * results, so one read brings the whole chain of ancestors up to date.
 */
#include "platform/core/changes.h"
#include "platform/scene/node.h"

namespace mosaria {

// With both anchors at one point the span is zero, so SizeDelta is the size itself.
Node& Node::Place(Vec2 point, Vec2 offset, Vec2 size) {
    return SetAnchors(point).SetPivot(point).SetAnchoredPosition(offset).SetSizeDelta(size);
}

Node& Node::Fill(Insets insets) {
    return SetAnchors(anchor::kBottomLeft, anchor::kTopRight)
        .SetOffsets({insets.left, insets.bottom}, {-insets.right, -insets.top});
}

// The pivot is set before the offsets because SetOffsets converts with it. A height of 50 with a
// top inset of 10 gives vertical offsets of -60 and -10, stored as SizeDelta 50 and position -10.
Node& Node::DockTop(float height, Insets insets) {
    return SetAnchors(anchor::kTopLeft, anchor::kTopRight)
        .SetPivot(anchor::kTop)
        .SetOffsets({insets.left, -insets.top - height}, {-insets.right, -insets.top});
}

Node& Node::DockBottom(float height, Insets insets) {
    return SetAnchors(anchor::kBottomLeft, anchor::kBottomRight)
        .SetPivot(anchor::kBottom)
        .SetOffsets({insets.left, insets.bottom}, {-insets.right, insets.bottom + height});
}

template <class T>
Node& Node::SetPlacement(T& field, T value) {
    if (field == value) return *this;
    field = value;
    InvalidatePlacement();
    // A branch that is not shown can move without a frame; showing it again is a change of its own.
    if (isShown_) MarkChanged();
    return *this;
}

Node& Node::SetAnchors(Vec2 min, Vec2 max) {
    return SetPlacement(anchorMin_, min).SetPlacement(anchorMax_, max);
}

// AnchoredPosition stays, so the rectangle shifts: with its anchors together, going from 0.5 to 0
// moves a 100 wide node 50 to the right.
Node& Node::SetPivot(Vec2 pivot) {
    return SetPlacement(pivot_, pivot);
}

Node& Node::SetAnchoredPosition(Vec2 position) {
    return SetPlacement(anchoredPosition_, position);
}

Node& Node::SetSizeDelta(Vec2 sizeDelta) {
    return SetPlacement(sizeDelta_, sizeDelta);
}

Node& Node::SetScale(Vec2 scale) {
    return SetPlacement(scale_, scale);
}

Node& Node::SetRotation(float degrees) {
    return SetPlacement(rotation_, degrees);
}

Node& Node::SetOffsets(Vec2 min, Vec2 max) {
    return SetSizeDelta(max - min).SetAnchoredPosition(min + (max - min) * pivot_);
}

Vec2 Node::Size() const {
    ResolvePlacement();
    return size_;
}

// In a parent 400 wide that it spans, a width of 370 is stored as -30, so the node still follows
// the parent's later sizes.
Node& Node::SetSize(Vec2 size) {
    return SetSizeDelta(size - AnchorSpan());
}

Node& Node::SetWidth(float width) {
    return SetSizeDelta({width - AnchorSpan().x, sizeDelta_.y});
}

Node& Node::SetHeight(float height) {
    return SetSizeDelta({sizeDelta_.x, height - AnchorSpan().y});
}

Rect Node::LocalRect() const {
    const Vec2 size = Size();
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Vec2 Node::LocalPosition() const {
    return AnchorPoint() + anchoredPosition_;
}

Node& Node::SetLocalPosition(Vec2 position) {
    return SetAnchoredPosition(position - AnchorPoint());
}

Node& Node::SetWorldPosition(Vec2 position) {
    return SetLocalPosition(parent_ ? parent_->ToLocal(position) : position);
}

Vec2 Node::WorldScale() const {
    return parent_ ? parent_->WorldScale() * scale_ : scale_;
}

float Node::WorldRotation() const {
    return parent_ ? parent_->WorldRotation() + rotation_ : rotation_;
}

Rect Node::RectIn(const Node& space) const {
    // Straight from child to parent is exact, which the way through the world is not.
    if (&space == parent_) return Affine::From(LocalPosition(), rotation_, scale_).Bounds(LocalRect());
    return (space.LocalToWorld().Inverse() * LocalToWorld()).Bounds(LocalRect());
}

const Affine& Node::LocalToWorld() const {
    ResolvePlacement();
    return localToWorld_;
}

Node::WorldPlacement Node::GetWorldPlacement() const {
    return {WorldPosition(), WorldScale(), WorldRotation(), Size()};
}

void Node::SetWorldPlacement(const WorldPlacement& placement) {
    const Vec2 parentScale = parent_->WorldScale();
    // A parent scaled to zero cannot be divided by; the node then keeps its own scale.
    if (parentScale.x != 0 && parentScale.y != 0) SetScale(placement.scale / parentScale);
    SetRotation(placement.rotation - parent_->WorldRotation());
    SetSize(placement.size);
    SetWorldPosition(placement.position);
}

void Node::InvalidatePlacement() {
    // A node is resolved only after its parent, so everything below a stale node is stale already.
    if (std::exchange(isPlacementStale_, true)) return;
    for (Node* child : children_) child->InvalidatePlacement();
}

void Node::ResolvePlacement() const {
    if (!isPlacementStale_) return;
    size_ = AnchorSpan() + sizeDelta_;
    const Affine local = Affine::From(LocalPosition(), rotation_, scale_);
    localToWorld_ = parent_ ? parent_->LocalToWorld() * local : local;
    isPlacementStale_ = false;
}

// Measured from the parent's pivot, the origin of its local space. In a parent 400 wide with pivot
// 0.5, anchors at 1 give 400 * (1 - 0.5) = 200, its right edge.
Vec2 Node::AnchorPoint() const {
    if (!parent_) return Vec2(0);
    return parent_->Size() * (anchorMin_ + (anchorMax_ - anchorMin_) * pivot_ - parent_->pivot_);
}

Vec2 Node::AnchorSpan() const {
    return parent_ ? parent_->Size() * (anchorMax_ - anchorMin_) : Vec2(0);
}

}  // namespace mosaria
