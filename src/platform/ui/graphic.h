#pragma once

#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/scene/node.h"

namespace mosaria {

class Painter;

/// A component that is drawn in its node's rectangle and can be hit by touches there. The graphics of one node are
/// drawn in the order in which they were added, before its children.
class Graphic : public Component {
public:
    Color GetColor() const { return color_; }
    void SetColor(Color color);
    float Alpha() const { return color_.a; }
    void SetAlpha(float alpha) { SetColor(color_.WithAlpha(alpha)); }

    /// Off by default, so decoration never swallows a touch. A hit target is hit however transparent it is.
    bool IsHitTarget() const { return isHitTarget_; }
    void SetHitTarget(bool isTarget) { isHitTarget_ = isTarget; }

    /// Null for plain drawing.
    const MaterialPtr& GetMaterial() const { return material_; }
    void SetMaterial(MaterialPtr material);

    virtual void Paint(Painter& painter) = 0;

protected:
    Color color_;

private:
    friend class Painter;

    /// How it was last painted, which tells whether it is being scaled.
    Vec2 paintedScale_{0};
    std::uint64_t paintedFrame_ = 0;
    MaterialPtr material_;
    bool isHitTarget_ = false;
};

/// Takes touches in its node's rectangle and draws nothing.
class HitArea : public Graphic {
public:
    HitArea() { SetHitTarget(true); }
    void Paint(Painter&) override {}
};

/// On the node of an Image or a RawImage: changes its mesh, in the node's space, just before it is drawn.
class MeshModifier : public Component {
public:
    virtual void ModifyMesh(Mesh& mesh) = 0;
};

}  // namespace mosaria
