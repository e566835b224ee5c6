/*
 * Places a shape on the screen in pixels and turns it into triangles for a draw list. The
 * constructor works out axes, half size, outline, fade and corner radius, with snapping before the
 * radius because it changes the size that limits it. AddTo then draws a turned shape as one quad,
 * but cuts a large upright one into patches so that the costlier edge program runs on its rim
 * alone. The Shape is held by reference and must outlive this object.
 */
#include "platform/render/screen_shape.h"

namespace mosaria {
namespace {

constexpr float kUprightTolerance = 1e-4f;
constexpr float kRoundingBias = 0.013f;
/// An outline width that leaves no hole.
constexpr float kSolid = 1e6f;
/// A smaller shape is cheaper in one piece than as a rim around a plain inside.
constexpr float kAreaWorthSplitting = 64 * 64;

// Rounds inwards, so partly covered pixels stay with the rim. The result can have a negative size,
// which the caller tests.
Rect WholePixelsWithin(const Rect& rect) {
    return Rect::FromCorners(glm::ceil(rect.Min()), glm::floor(rect.Max()));
}

}  // namespace

Vec2 NearestPixel(Vec2 point) {
    return glm::floor(point + (0.5f + kRoundingBias));
}

ScreenShape::ScreenShape(const Shape& shape, const Affine& toScreen, float alpha, bool snap)
    : shape_(shape),
      top_(Premultiplied(shape.top) * alpha),
      bottom_(Premultiplied(shape.bottom) * alpha),
      center_(toScreen.Point(shape.rect.Center())) {
    const Vec2 scale{glm::length(toScreen.xAxis), glm::length(toScreen.yAxis)};
    const float lengthScale = std::min(scale.x, scale.y);
    right_ = toScreen.xAxis / scale.x;
    up_ = toScreen.yAxis / scale.y;
    half_ = shape.rect.Size() / 2.0f * scale;
    outline_ = std::max(shape.outline, 0.0f) * lengthScale;
    // Softness reaches to both sides of the edge, hence the 2: at scale 2 a softness of 3 fades
    // over 12 pixels. The least fade of one pixel is what smooths a sharp edge.
    fade_ = std::max(1.0f, 2 * shape.softness * lengthScale);
    edge_ = fade_ > 1 ? EdgeKind::Soft : EdgeKind::Sharp;
    // Each product is zero when its axis runs along x or y, so quarter turns count as upright too.
    isUpright_ = std::abs(right_.x * right_.y) + std::abs(up_.x * up_.y) < kUprightTolerance;
    if (snap && isUpright_ && edge_ == EdgeKind::Sharp) SnapToPixels();

    // A corner tighter than its fade would show a crease.
    const float leastRadius = edge_ == EdgeKind::Soft ? fade_ / 2 : 0;
    radius_ = std::min({std::max(shape.cornerRadius * lengthScale, leastRadius), half_.x, half_.y});
}

void ScreenShape::SnapToPixels() {
    right_ = glm::round(right_);
    up_ = glm::round(up_);
    const Vec2 half = HalfOnScreen();
    // Rounding each edge leaves no gaps between neighbours, but it would make circles oval and thin lines uneven.
    constexpr float kThin = 2;
    const bool isCircle = shape_.cornerRadius > 0 && std::abs(half.x - half.y) < kRoundingBias;
    Vec2 min = NearestPixel(center_ - half);
    Vec2 size = NearestPixel(center_ + half) - min;
    for (const int axis : {0, 1}) {
        if (!shape_.keepsSize && !isCircle && half[axis] >= kThin) continue;
        size[axis] = std::max(std::round(2 * half[axis]), 1.0f);
        min[axis] = NearestPixel(center_ - size / 2.0f)[axis];
    }
    center_ = min + size / 2.0f;
    // The size is along the screen's axes, and a quarter turn swaps them: 8 by 4 on screen becomes
    // a half_ of (2, 4).
    half_ = glm::abs(Vec2(glm::dot(size, right_), glm::dot(size, up_))) / 2.0f;
    if (outline_ > 0) outline_ = std::max(std::round(outline_), 1.0f);
    isSnapped_ = true;
}

void ScreenShape::Shrink() {
    half_ = glm::max(half_ - fade_ / 2, 0.0f);
    radius_ = std::max(radius_ - fade_ / 2, 0.0f);
}

Vec2 ScreenShape::HalfOnScreen() const {
    return glm::abs(right_) * half_.x + glm::abs(up_) * half_.y;
}

/// `point` along the shape's own axes, which a stretched parent may have sheared.
Vec2 ScreenShape::FromCenter(Vec2 point) const {
    const Vec2 way = point - center_;
    // Solves way = x * right_ + y * up_; plain dot products would do only for axes at right
    // angles.
    const float determinant = right_.x * up_.y - right_.y * up_.x;
    return Vec2(way.x * up_.y - way.y * up_.x, way.y * right_.x - way.x * right_.y) / determinant;
}

void ScreenShape::SetEdgeFields(GpuVertex& vertex) const {
    vertex.shapePoint = FromCenter(vertex.position) / fade_;
    vertex.shape = Vec4(half_ - radius_, radius_, outline_ > 0 ? outline_ : kSolid) / fade_;
}

GpuVertex ScreenShape::VertexAt(Vec2 point) const {
    const Vec2 share = FromCenter(point) / half_ / 2.0f + 0.5f;
    GpuVertex vertex{point, shape_.uv.Min() + shape_.uv.Size() * share, bottom_ + (top_ - bottom_) * share.y};
    SetEdgeFields(vertex);
    return vertex;
}

void ScreenShape::AddTo(DrawList& list, const Material* material, const Rect& clip) const {
    DrawState rim{material, shape_.texture, edge_};
    if (shape_.texture && !material) rim.level = shape_.texture->LevelFor(shape_.uv.Size() / (2.0f * half_));
    if (isUpright_)
        AddUpright(list, rim, clip);
    else
        AddTurned(list, rim, clip);
}

/// The part of `outer`, which is given along the shape's own axes, that the fill leaves.
Rect ScreenShape::FilledPart(const Rect& outer) const {
    if (shape_.fill >= 1) return outer;
    // With fill 0.25 and half_.x 10 the right side lands at -5, a quarter of the 20 pixels. The
    // edge fields still describe the whole shape, so the cut side gets no fade.
    return Rect::FromCorners(outer.Min(), {half_.x * (2 * shape_.fill - 1), outer.Top()});
}

void ScreenShape::AddTurned(DrawList& list, DrawState state, const Rect& clip) const {
    const Affine frame{right_, up_, center_};
    const Rect outer = FilledPart(Rect::FromCorners(-half_ - fade_ / 2, half_ + fade_ / 2));
    const Rect bounds = frame.Bounds(outer);
    const Rect seen = bounds.Intersection(clip);
    if (seen.IsEmpty()) return;
    state.scissor = clip;
    DrawList::Corners corners;
    std::ranges::transform(CornersOf(outer), corners.begin(), [&](Vec2 p) { return VertexAt(frame.Point(p)); });
    list.AddTriangles(state, seen, corners, kQuadIndices);
}

void ScreenShape::AddUpright(DrawList& list, const DrawState& rim, const Rect& clip) const {
    // Snapped edges lie between pixels, so each pixel centre is at least half a pixel from them,
    // where a fade of one pixel is already full or clear.
    const float reach = isSnapped_ ? 0 : fade_ / 2;
    const Rect filled = FilledPart(Rect::FromCorners(-half_ - reach, half_ + reach));
    const Rect shown = WholePixelsAround(Affine{right_, up_, center_}.Bounds(filled)).Intersection(clip);
    if (shown.IsEmpty()) return;
    const auto add = [&](const DrawState& state, const Rect& part) {
        const Rect seen = part.Intersection(shown);
        if (seen.IsEmpty()) return;
        DrawList::Corners corners;
        std::ranges::transform(CornersOf(seen), corners.begin(), [&](Vec2 p) { return VertexAt(p); });
        list.AddPatch(state, corners);
    };

    const bool isOpaque = top_.a >= 1 && bottom_.a >= 1 && !rim.material && (!rim.texture || rim.texture->IsOpaque());
    const DrawState plain{rim.material, rim.texture, EdgeKind::None, !isOpaque, rim.level};
    if (isSnapped_ && radius_ == 0 && outline_ == 0) return add(plain, shown);

    // The inside is a cross of three rectangles, which leaves the corners and the fade along the sides to the rim.
    const Rect body = Rect::FromCorners(center_ - HalfOnScreen(), center_ + HalfOnScreen());
    const float side = outline_ + reach;
    const float corner = std::max(radius_, side);
    // Take 200 by 100 with radius 20, snapped and without outline: wide is 200 by 60 and tall 160
    // by 100, so only four corners of 20 by 20 are left to the rim.
    const Rect wide = WholePixelsWithin(body.Inset({side, corner}));
    const Rect tall = WholePixelsWithin(body.Inset({corner, side}));
    // wide may have no height: a pill of 200 by 40 with radius 20 still has tall for its inside.
    if (shown.width * shown.height < kAreaWorthSplitting || tall.IsEmpty() || wide.height < 0) return add(rim, shown);

    const Rect outer = WholePixelsAround(body.Inset(Vec2(-reach)));
    const auto [below, above, left, right] = PartsAround(outer, wide);
    for (const Rect& band : {below, above}) {
        const Rect inside = band.Intersection(tall);
        if (inside.IsEmpty()) {
            add(rim, band);
            continue;
        }
        for (const Rect& part : PartsAround(band, inside)) add(rim, part);
    }
    add(rim, left);
    add(rim, right);
    if (outline_ > 0) return;
    for (const Rect& part : {wide, below.Intersection(tall), above.Intersection(tall)}) add(plain, part);
}

}  // namespace mosaria
