#include "platform/ui/progress_ring.h"

#include <numbers>

#include "platform/core/changes.h"
#include "platform/render/painter.h"

namespace mosaria {
namespace {

constexpr int kWedges = 8;
/// In radii: far enough out for the wedges' straight edges to stay clear of the circle.
constexpr float kWedgeReach = 1.25f;

/// The direction that lies `turns` clockwise from the top.
Vec2 Bearing(float turns) {
    const float angle = 2 * std::numbers::pi_v<float> * turns;
    return {std::sin(angle), std::cos(angle)};
}

Shape Disc(Vec2 center, float radius, Color color) {
    return {.rect = Rect::FromCorners(center - radius, center + radius),
            .top = color,
            .bottom = color,
            .cornerRadius = radius};
}

}  // namespace

ProgressRing::ProgressRing(Color color, float lineWidth) : lineWidth_(lineWidth) {
    color_ = color;
}

void ProgressRing::SetFill(float amount) {
    SetVisible(fill_, std::clamp(amount, 0.0f, 1.0f));
}

void ProgressRing::Paint(Painter& painter) {
    const Vec2 center = GetNode().LocalRect().Center();
    const float radius = std::min(GetNode().Size().x, GetNode().Size().y) / 2;
    if (fill_ == 0 || radius <= 0) return;

    // A rough sector, out of which the painter cuts the smooth ring.
    Mesh& sector = painter.ScratchMesh();
    sector.vertices.push_back({.position = center, .color = color_});
    for (std::uint32_t i = 0; i <= kWedges; ++i) {
        sector.vertices.push_back(
            {.position = center + Bearing(fill_ * i / kWedges) * radius * kWedgeReach, .color = color_});
        if (i > 0) sector.indices.insert(sector.indices.end(), {0, i, i + 1});
    }
    Shape ring = Disc(center, radius, color_);
    ring.outline = lineWidth_;
    painter.Draw(sector, ring);

    const float capRadius = lineWidth_ / 2;
    for (const float end : {0.0f, fill_}) {
        // As a mesh too: a plain shape would be moved onto whole pixels, and off the ring.
        const Shape cap = Disc(center + Bearing(end) * (radius - capRadius), capRadius, color_);
        Mesh& quad = painter.ScratchMesh();
        quad.AddQuad(Rect::FromCorners(cap.rect.Min() - capRadius, cap.rect.Max() + capRadius), Rect::Unit(), color_);
        painter.Draw(quad, cap);
    }
}

}  // namespace mosaria
