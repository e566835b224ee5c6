#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/maths.h"
#include "platform/scene/component.h"

namespace mosaria {

/// Fills a fresh node with children and components. Screens, rows and pieces are all made from these.
using Template = std::function<void(Node&)>;

/// Points of a rectangle, as fractions of its size: for anchors and pivots.
namespace anchor {
inline constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};
inline constexpr Vec2 kLeft{0, 0.5f}, kCenter{0.5f, 0.5f}, kRight{1, 0.5f};
inline constexpr Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
}  // namespace anchor

/// A rectangle in the scene's tree. It owns its components and children; later children draw over earlier ones.
///
/// Its two anchors are fractions of the parent's rectangle. Its size is the span between them plus SizeDelta; its
/// pivot lies AnchoredPosition away from the matching point of that span. The pivot is the origin of its local space
/// and the centre of its scale and rotation. A new node is a centred 100 x 100. World space is described at Screen.
class Node : public Owner {
public:
    ~Node();

    // Tree

    const std::string& Name() const { return name_; }
    Node& SetName(std::string name);
    /// The names from the top of the tree down, joined by "/".
    std::string Path() const;

    /// Null only for the stage's root.
    Node* Parent() const { return parent_; }
    /// Copy it before a loop that adds, moves or destroys children.
    const std::vector<Node*>& Children() const { return children_; }
    int ChildCount() const { return static_cast<int>(children_.size()); }
    Node& Child(int index) const { return *children_.at(index); }
    /// The descendant at a path of names such as "Bar/Title", or null.
    Node* FindChild(std::string_view path) const;
    /// True for `ancestor` itself too.
    bool IsInside(const Node& ancestor) const;

    /// An empty last child.
    Node& AddChild(std::string name);
    /// A last child built by `build`; its components are created when all of it stands.
    Node& AddChild(std::string name, const Template& build);
    /// Runs a template on this node in the same way.
    Node& Build(const Template& build);

    enum class Keep {
        World,  ///< It stays where it is on screen, as large as it was.
        Local   ///< Anchors, anchored position, scale and rotation keep their values.
    };
    /// Becomes the last child of `parent`, unless that is its parent already.
    void SetParent(Node& parent, Keep keep = Keep::World);

    int SiblingIndex() const;
    /// Clamped to the valid range.
    void SetSiblingIndex(int index);
    void MoveToFirst() { SetSiblingIndex(0); }
    void MoveToLast();

    /// Leaves the tree at once with everything below it: components hear OnHidden and OnDestroyed, and handles,
    /// subscriptions, routines and tweens end. The memory stays until the frame's end, so a caller may run on.
    void Destroy();
    void DestroyChildren();

    bool IsActive() const { return isActive_; }
    Node& SetActive(bool active);
    /// It and all its ancestors are active.
    bool IsShown() const { return isShown_; }

    // Components

    template <class T, class... Args>
    T& Add(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component), Component::InterestsOf<T>());
        return added;
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    /// The first component that is a T (a base class or an interface will do), or null.
    template <class T>
    T* Get() const {
        for (const auto& component : components_)
            if (T* found = dynamic_cast<T*>(component.get())) return found;
        return nullptr;
    }

    template <class T>
    T& GetOrAdd() {
        T* existing = Get<T>();
        return existing ? *existing : Add<T>();
    }

    /// The nearest T on this node or above it.
    template <class T>
    T* FindAbove() const {
        for (const Node* node = this; node; node = node->parent_)
            if (T* found = node->Get<T>()) return found;
        return nullptr;
    }

    /// The first T on this node or below it, in tree order, inactive nodes included.
    template <class T>
    T* FindBelow() const {
        if (T* found = Get<T>()) return found;
        for (const Node* child : children_)
            if (T* found = child->FindBelow<T>()) return found;
        return nullptr;
    }

    /// Every T on this node and below it, in tree order, inactive nodes included.
    template <class T>
    std::vector<T*> FindAllBelow() const {
        std::vector<T*> all;
        ForEachComponent([&](Component& component) {
            if (T* found = dynamic_cast<T*>(&component)) all.push_back(found);
        });
        return all;
    }

    // Placement, for layouts

    /// A fixed size, with anchors and pivot at `point` of the parent and moved from there by `offset`.
    Node& Place(Vec2 point, Vec2 offset, Vec2 size);
    /// Covers the parent, less the insets.
    Node& Fill(Insets insets = {});
    /// A band along the parent's top or bottom edge. The inset of the far side is not used.
    Node& DockTop(float height, Insets insets = {});
    Node& DockBottom(float height, Insets insets = {});

    // Placement, in detail. Each setter leaves the other stored values alone.

    Vec2 AnchorMin() const { return anchorMin_; }
    Vec2 AnchorMax() const { return anchorMax_; }
    Node& SetAnchors(Vec2 min, Vec2 max);
    Node& SetAnchors(Vec2 both) { return SetAnchors(both, both); }
    Vec2 Pivot() const { return pivot_; }
    Node& SetPivot(Vec2 pivot);
    Vec2 AnchoredPosition() const { return anchoredPosition_; }
    Node& SetAnchoredPosition(Vec2 position);
    Vec2 SizeDelta() const { return sizeDelta_; }
    Node& SetSizeDelta(Vec2 sizeDelta);
    Vec2 Scale() const { return scale_; }
    Node& SetScale(Vec2 scale);
    Node& SetScale(float scale) { return SetScale(Vec2(scale)); }
    float Rotation() const { return rotation_; }
    Node& SetRotation(float degrees);

    /// From the lower anchor to the bottom-left corner, and from the upper anchor to the top-right corner.
    Vec2 OffsetMin() const { return anchoredPosition_ - sizeDelta_ * pivot_; }
    Vec2 OffsetMax() const { return OffsetMin() + sizeDelta_; }
    Node& SetOffsets(Vec2 min, Vec2 max);

    /// Before its own scale.
    Vec2 Size() const;
    Node& SetSize(Vec2 size);
    Node& SetWidth(float width);
    Node& SetHeight(float height);
    /// The rectangle in its own space.
    Rect LocalRect() const;
    /// The pivot in the parent's space.
    Vec2 LocalPosition() const;
    Node& SetLocalPosition(Vec2 position);

    Vec2 WorldPosition() const { return LocalToWorld().origin; }
    Node& SetWorldPosition(Vec2 position);
    Vec2 WorldScale() const;
    /// The upright bounds of the rectangle, in the world and in the space of another node.
    Rect WorldRect() const { return LocalToWorld().Bounds(LocalRect()); }
    Rect RectIn(const Node& space) const;

    const Affine& LocalToWorld() const;
    Vec2 ToWorld(Vec2 localPoint) const { return LocalToWorld().Point(localPoint); }
    Vec2 ToLocal(Vec2 worldPoint) const { return LocalToWorld().Inverse().Point(worldPoint); }

private:
    friend class Component;
    friend class Stage;

    struct WorldPlacement {
        Vec2 position;
        Vec2 scale;
        float rotation;
        Vec2 size;
    };

    Node(std::string name, Node* parent);
    void Attach(std::unique_ptr<Component> component, Component::Interests interests);
    void ForEachNode(const std::function<void(Node&)>& visit);
    void ForEachComponent(const std::function<void(Component&)>& visit) const;
    std::vector<Component*> ComponentsBelow() const;
    void FinishBuilding();
    void RefreshShown();
    void PropagateShown(std::vector<Component*>& affected);
    void EndLives();

    template <class T>
    Node& SetPlacement(T& field, T value);
    void InvalidatePlacement();
    void ResolvePlacement() const;
    Vec2 AnchorPoint() const;
    Vec2 AnchorSpan() const;
    float WorldRotation() const;
    WorldPlacement GetWorldPlacement() const;
    void SetWorldPlacement(const WorldPlacement& placement);

    std::string name_;
    Node* parent_;
    std::vector<Node*> children_;  // Owned.
    std::vector<std::unique_ptr<Component>> components_;

    Vec2 anchorMin_ = anchor::kCenter;
    Vec2 anchorMax_ = anchor::kCenter;
    Vec2 pivot_ = anchor::kCenter;
    Vec2 anchoredPosition_{0};
    Vec2 sizeDelta_{100};
    Vec2 scale_{1};
    float rotation_ = 0;

    mutable Affine localToWorld_;
    mutable Vec2 size_{0};
    mutable bool isPlacementStale_ = true;

    bool isActive_ = true;
    bool isShown_ = true;
    bool isBeingBuilt_ = false;
    bool isDestroyed_ = false;
};

}  // namespace mosaria
