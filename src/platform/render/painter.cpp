/*
 * Walks the node tree and turns what its graphics draw into entries of a DrawList, in screen
 * pixels. PaintTree starts Visit at the root; Visit narrows the clip and alpha handed down, sets
 * the members that describe the current node and calls Paint for its graphics, which call back
 * into Draw. The mapping, clip, alpha and modifiers in those members belong to the node being
 * painted, so Draw and CanSee give right results only during a graphic's Paint.
 */
#include "platform/render/painter.h"

#include <limits>

#include "platform/device/screen.h"
#include "platform/render/screen_shape.h"
#include "platform/ui/graphic.h"
#include "platform/ui/group.h"

namespace mosaria {
namespace {

// Half a step of an 8-bit channel; anything fainter would round to nothing.
constexpr float kLeastVisibleAlpha = 0.5f / 255;
constexpr float kLeastVisibleArea = 1e-10f;
constexpr float kScaleTolerance = 1e-5f;

bool IsCollapsed(const Affine& map) {
    // The determinant is the screen area of one square unit. The negated comparison makes a NaN
    // count as collapsed too.
    return !(std::abs(map.xAxis.x * map.yAxis.y - map.xAxis.y * map.yAxis.x) > kLeastVisibleArea);
}

}  // namespace

bool Painter::PaintTree(const Node& root, bool isStill) {
    const Screen& screen = Screen::Current();
    const Rect pixels = Rect::FromCorners({0, 0}, screen.Size());
    const float density = screen.PixelsPerWorldUnit();
    ++frame_;
    isStill_ = isStill;
    isAllAtRest_ = true;
    list_.Reset(pixels);
    // The world's origin lands in the middle of the screen, and one world unit covers `density`
    // pixels.
    if (root.IsShown()) Visit(root, {{{density, 0}, {0, density}, pixels.Center()}, pixels}, false);
    return isAllAtRest_;
}

/// Remembered by class, because failing casts would be most of the cost of a walk.
Painter::Role Painter::RoleOf(const Component& component) {
    const auto [entry, isNew] = roles_.try_emplace(&typeid(component), Role::None);
    Role& role = entry->second;
    if (!isNew) return role;
    // The casts are not exclusive: a class that fits several roles keeps the last match, so Clip
    // wins over Group, and Group over Modifier.
    if (dynamic_cast<const Graphic*>(&component)) role = Role::Graphic;
    if (dynamic_cast<const MeshModifier*>(&component)) role = Role::Modifier;
    if (dynamic_cast<const Group*>(&component)) role = Role::Group;
    if (dynamic_cast<const Clip*>(&component)) role = Role::Clip;
    return role;
}

// `inherited` is a copy, so what a node changes in it reaches its children but not its siblings.
void Painter::Visit(const Node& node, Inherited inherited, bool snapsOrigin) {
    if (snapsOrigin) {
        const Vec2 origin = inherited.worldToScreen.Point(node.WorldPosition());
        // The shift stays in the mapping and moves the whole subtree alike: an origin at 10.3 goes
        // to 10, and all below it moves by -0.3.
        inherited.worldToScreen.origin += NearestPixel(origin) - origin;
    }

    // These lists are shared by all levels of the walk. Children refill them, so this node's
    // graphics must be painted before the descent.
    graphics_.clear();
    modifiers_.clear();
    bool clips = false;
    for (const auto& component : node.Components()) {
        if (!component->IsShown()) continue;
        const Role role = RoleOf(*component);
        if (role == Role::Graphic) graphics_.push_back(static_cast<Graphic*>(component.get()));
        if (role == Role::Modifier) modifiers_.push_back(static_cast<MeshModifier*>(component.get()));
        // Several groups multiply: 0.5 within 0.5 leaves 0.25. All components are gathered before
        // painting, so a group also fades graphics that stand before it in the node.
        if (role == Role::Group) inherited.alpha *= Clamp01(static_cast<Group&>(*component).Alpha());
        if (role == Role::Clip) clips = true;
    }
    if (clips) {
        // A turned node clips to the upright box around it, with its corners on whole pixels, as
        // the scissor needs.
        const Rect own = inherited.worldToScreen.Bounds(node.WorldRect());
        inherited.clip =
            inherited.clip.Intersection(Rect::FromCorners(NearestPixel(own.Min()), NearestPixel(own.Max())));
    }
    // Further down, alpha and clip can only shrink, so the whole subtree is skipped.
    if (inherited.alpha < kLeastVisibleAlpha || inherited.clip.IsEmpty()) return;

    if (!graphics_.empty()) {
        toScreen_ = inherited.worldToScreen * node.LocalToWorld();
        scale_ = {glm::length(toScreen_.xAxis), glm::length(toScreen_.yAxis)};
        clip_ = inherited.clip;
        alpha_ = inherited.alpha;
        for (Graphic* graphic : graphics_) Paint(*graphic);
    }
    // What scrolls inside a clip moves by whole pixels, so its parts all round alike and do not shiver.
    for (const Node* child : node.Children())
        if (child->IsActive()) Visit(*child, inherited, clips && child->ChildCount() > 0);
}

void Painter::Paint(Graphic& graphic) {
    const bool wasInLastFrame = graphic.paintedFrame_ + 1 == frame_;
    // The tolerance is relative: at 2 pixels per unit, a change of up to 0.00002 counts as none.
    const bool keptScale = glm::distance(graphic.paintedScale_, scale_) <= kScaleTolerance * scale_.x;
    // Noted before the early return, so that a graphic too faint to draw still has its scale to
    // compare in the next frame.
    graphic.paintedFrame_ = frame_;
    graphic.paintedScale_ = scale_;
    if (graphic.Alpha() * alpha_ < kLeastVisibleAlpha || IsCollapsed(toScreen_)) return;

    // A graphic that was not reached in the last frame has no recent scale to compare, and counts
    // as at rest straight away.
    isAtRest_ = isStill_ || keptScale || !wasInLastFrame;
    isAllAtRest_ = isAllAtRest_ && isAtRest_;
    graphic_ = &graphic;
    graphic.Paint(*this);
}

bool Painter::CanSee(const Rect& rect) const {
    // The box is grown by a pixel on each side, so what lies just outside the clip still counts as
    // seen.
    return !toScreen_.Bounds(rect).Inset({-1, -1}).Intersection(clip_).IsEmpty();
}

Mesh& Painter::ScratchMesh() {
    scratchMesh_.vertices.clear();
    scratchMesh_.indices.clear();
    return scratchMesh_;
}

void Painter::Draw(const Shape& shape) {
    if (shape.rect.IsEmpty() || shape.fill <= 0) return;
    // Modifiers work on vertices, so the shape has to become a mesh first.
    if (!modifiers_.empty()) return DrawAsMesh(shape);
    if (!CanSee(shape.rect.Inset(Vec2(-shape.softness)))) return;
    ScreenShape(shape, toScreen_, alpha_, isAtRest_).AddTo(list_, graphic_->GetMaterial().get(), clip_);
}

void Painter::DrawAsMesh(const Shape& shape) {
    // Rectangle and uv are cut alike, so the picture is cut off and not squeezed: a fill of 0.25
    // leaves 50 of 200 units and the left quarter of the uv.
    const auto filled = [&](const Rect& rect) { return Rect{rect.x, rect.y, rect.width * shape.fill, rect.height}; };
    Mesh& mesh = ScratchMesh();
    mesh.AddQuad(filled(shape.rect), filled(shape.uv), shape.bottom);
    // AddQuad puts the top corners at 1 and 2, which makes the colour run from bottom to top.
    mesh.vertices[1].color = mesh.vertices[2].color = shape.top;
    Draw(mesh, shape);
}

void Painter::Draw(Mesh& mesh, const Shape& shape) {
    // They change the caller's mesh in place, each working on the result of the one before, in
    // component order.
    for (MeshModifier* modifier : modifiers_) modifier->ModifyMesh(mesh);

    scratchVertices_.clear();
    Vec2 min(std::numeric_limits<float>::max());
    Vec2 max = -min;
    for (const Vertex& vertex : mesh.vertices) {
        const Vec2 position = toScreen_.Point(vertex.position);
        min = glm::min(min, position);
        max = glm::max(max, position);
        scratchVertices_.push_back(
            {position, vertex.uv, Premultiplied(vertex.color) * alpha_, vertex.uv2, vertex.extra});
    }
    const Rect seen = Rect::FromCorners(glm::max(min, clip_.Min()), glm::min(max, clip_.Max()));
    if (seen.IsEmpty()) return;

    DrawState state{.material = graphic_->GetMaterial().get(), .texture = shape.texture, .scissor = clip_};
    if (shape.cornerRadius > 0 || shape.outline > 0 || shape.softness > 0) {
        ScreenShape cut(shape, toScreen_, alpha_, false);
        cut.Shrink();
        // Set last, on vertices that already have their modified positions in screen pixels.
        for (GpuVertex& vertex : scratchVertices_) cut.SetEdgeFields(vertex);
        state.edge = cut.GetEdge();
    }
    list_.AddTriangles(state, seen, scratchVertices_, mesh.indices);
}

}  // namespace mosaria
