#pragma once

#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "platform/render/mesh.h"
#include "platform/render/shader.h"
#include "platform/render/shape.h"

namespace mosaria {

class Component;
class DrawList;
class Graphic;
class MeshModifier;
class Node;

/// What a Graphic draws with. Positions are in its node's space; its material, the groups' alpha and the clips above
/// it are applied for it. Textures must stay alive until the frame has been drawn.
class Painter {
public:
    explicit Painter(DrawList& list) : list_(list) {}

    /// With smooth edges, which lie on whole pixels while it is upright and at rest.
    void Draw(const Shape& shape);
    /// Passes `mesh` through the node's modifiers and draws it. The rounded edge of `shape` is cut out of it, if it
    /// has one, and it gives the texture.
    void Draw(Mesh& mesh, const Shape& shape);
    /// An empty mesh to fill, good until the next call.
    Mesh& ScratchMesh();

    /// False when nothing within `rect` would be seen.
    bool CanSee(const Rect& rect) const;
    /// Screen pixels for each of the node's units.
    Vec2 Scale() const { return scale_; }
    /// False while the graphic's scale changes from frame to frame.
    bool IsAtRest() const { return isAtRest_; }

    /// For the renderer: fills the list. In a still picture everything counts as at rest. Returns whether it all was.
    bool PaintTree(const Node& root, bool isStill);

private:
    enum class Role { None, Graphic, Modifier, Group, Clip };
    /// What a node hands down to its children.
    struct Inherited {
        Affine worldToScreen;
        Rect clip;
        float alpha = 1;
    };

    Role RoleOf(const Component& component);
    void Visit(const Node& node, Inherited inherited, bool snapsOrigin);
    void Paint(Graphic& graphic);
    void DrawAsMesh(const Shape& shape);

    DrawList& list_;
    std::unordered_map<const std::type_info*, Role> roles_;
    std::uint64_t frame_ = 1;
    bool isStill_ = false;
    bool isAllAtRest_ = true;

    std::vector<Graphic*> graphics_;
    std::vector<MeshModifier*> modifiers_;
    const Graphic* graphic_ = nullptr;
    Affine toScreen_;
    Vec2 scale_{1};
    Rect clip_;
    float alpha_ = 1;
    bool isAtRest_ = true;

    Mesh scratchMesh_;
    std::vector<GpuVertex> scratchVertices_;
};

}  // namespace mosaria
