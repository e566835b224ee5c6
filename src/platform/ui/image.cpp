/*
 * Turns sprites, textures and plain rectangles into shapes or meshes for the painter. Painting an
 * image first fits its rectangle and texture window, then lets a subclass fill a mesh, then finds
 * the sprite's texture, and last cuts the rectangle into nine parts if it is sliced. A raw image
 * goes straight from one texture window to one shape. An image keeps the raster of a drawn sprite
 * between paints, until the sprite changes or another density is called for.
 */
#include "platform/ui/image.h"

#include <array>

#include "platform/core/changes.h"
#include "platform/render/painter.h"

namespace mosaria {
namespace {

Color Tinted(Color color, Color tint) {
    return {color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a};
}

/// The part of `uv` that covers `frameSize` when the whole of it is a picture of `pictureSize`.
Rect CoverWindow(const Rect& uv, Vec2 pictureSize, Vec2 frameSize) {
    // The crop is in shares of the picture, so it is scaled into the window: in a window from 0.5
    // to 1, a crop from 0.25 to 0.75 becomes 0.625 to 0.875.
    const Rect crop = CoverCrop(pictureSize, frameSize);
    return Rect::FromCorners(uv.Min() + crop.Min() * uv.Size(), uv.Min() + crop.Max() * uv.Size());
}

Rect Contained(const Rect& frame, Vec2 pictureSize) {
    // The smaller scale makes both sides fit, and the spare room is halved around the picture. A
    // 50 by 50 picture in a 200 by 100 frame has scales 4 and 2, so it is drawn 100 by 100 with 50
    // free at the left and right.
    const Vec2 room = frame.Size() / pictureSize;
    return frame.Inset((frame.Size() - pictureSize * std::min(room.x, room.y)) / 2.0f);
}

/// The four lines each way that cut `rect` into a frame and its inside.
std::array<Vec2, 4> SliceLines(const Rect& rect, Vec2 nearBorder, Vec2 farBorder) {
    return {rect.Min(), rect.Min() + nearBorder, rect.Max() - farBorder, rect.Max()};
}

void AddSlices(Mesh& mesh, const Shape& shape, const Sprite& sprite) {
    const Insets border = sprite.Border();
    const Vec2 nearBorder{border.left, border.bottom};
    const Vec2 farBorder{border.right, border.top};
    // Shrinks borders that do not fit, separately on each axis: 30 + 30 in a width of 40 gives 40
    // / 60, so 20 each. With enough room the factor is 1.
    const Vec2 squeeze = shape.rect.Size() / glm::max(nearBorder + farBorder, shape.rect.Size());
    // Texture borders are not squeezed, so a narrowed border still shows its whole part of the
    // sprite.
    const Vec2 texel = shape.uv.Size() / sprite.NativeSize();
    const auto lines = SliceLines(shape.rect, nearBorder * squeeze, farBorder * squeeze);
    const auto uvLines = SliceLines(shape.uv, nearBorder * texel, farBorder * texel);
    const float fillEnd = shape.rect.x + shape.rect.width * shape.fill;

    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const auto cell = [&](const std::array<Vec2, 4>& at) {
                return Rect::FromCorners({at[column].x, at[row].y}, {at[column + 1].x, at[row + 1].y});
            };
            Rect rect = cell(lines);
            Rect uv = cell(uvLines);
            // Skipping empty cells also keeps a zero width out of the division below.
            if (rect.IsEmpty() || rect.x >= fillEnd) continue;
            // Cuts the cell where the fill ends, and its texture part by the same share, so the
            // picture is cropped and not compressed. At half fill of a width of 100 with borders
            // of 10, the middle cell keeps (50 - 10) / 80 = 0.5 and the right one is skipped.
            const float filled = Clamp01((fillEnd - rect.x) / rect.width);
            rect.width *= filled;
            uv.width *= filled;
            mesh.AddQuad(rect, uv, shape.top);
        }
    }
    // Blends over the height of the whole rectangle and replaces the colour given to AddQuad, so
    // the gradient runs on across the cells.
    for (Vertex& vertex : mesh.vertices)
        vertex.color = Lerp(shape.bottom, shape.top, (vertex.position.y - shape.rect.y) / shape.rect.height);
}

}  // namespace

Image::Image(Color color, float cornerRadius) : cornerRadius_(cornerRadius) {
    color_ = color;
}

Image::Image(SpritePtr sprite, Color color) : sprite_(std::move(sprite)) {
    color_ = color;
}

void Image::SetSprite(SpritePtr sprite) {
    // The raster belongs to the old sprite; setting the same sprite again keeps it.
    if (SetVisible(sprite_, std::move(sprite))) raster_ = {};
}

void Image::SetFit(Fit fit) {
    SetVisible(fit_, fit);
}

void Image::SetCornerRadius(float radius) {
    SetVisible(cornerRadius_, radius);
}

void Image::SetOutline(float width) {
    SetVisible(outline_, width);
}

void Image::SetSoftness(float distance) {
    SetVisible(softness_, std::max(distance, 0.0f));
}

void Image::SetGradient(Color top, Color bottom) {
    SetVisible(top_, top);
    SetVisible(bottom_, bottom);
}

void Image::SetFill(float amount) {
    SetVisible(fill_, Clamp01(amount));
}

void Image::Paint(Painter& painter) {
    // Must come before the fitting and slicing, which divide by the rectangle's size or height.
    if (GetNode().LocalRect().IsEmpty()) return;
    Shape shape = FittedShape();
    Mesh& mesh = painter.ScratchMesh();
    const bool isCustom = BuildCustomMesh(mesh);
    if (sprite_) {
        // Spares the rasterising of a sprite that is out of sight. A custom mesh may reach beyond
        // the rectangle, so it is not tested.
        if (sprite_->IsDrawing() && !isCustom && !painter.CanSee(shape.rect)) return;
        shape.texture = SpriteTexture(painter, shape);
        if (!shape.texture) return;
    }

    // A custom mesh takes precedence over slicing, and a sprite without borders is drawn as a
    // plain shape.
    const bool isSliced = !isCustom && sprite_ && fit_ == Fit::Sliced && sprite_->Border() != Insets{};
    if (isSliced) AddSlices(mesh, shape, *sprite_);
    if (isCustom || isSliced)
        painter.Draw(mesh, shape);
    else
        painter.Draw(shape);
}

Shape Image::FittedShape() const {
    Shape shape{.rect = GetNode().LocalRect(),
                .top = Tinted(color_, top_),
                .bottom = Tinted(color_, bottom_),
                .cornerRadius = cornerRadius_,
                .outline = outline_,
                .softness = softness_,
                .fill = fill_};
    if (!sprite_) return shape;
    shape.uv = sprite_->Uv();
    shape.keepsSize = sprite_->IsDrawing() && fit_ != Fit::Cover;
    if (fit_ == Fit::Contain) shape.rect = Contained(shape.rect, sprite_->NativeSize());
    if (fit_ == Fit::Cover) shape.uv = CoverWindow(shape.uv, sprite_->NativeSize(), shape.rect.Size());
    return shape;
}

const Texture* Image::SpriteTexture(Painter& painter, const Shape& shape) {
    if (!sprite_->IsDrawing()) return sprite_->GetTexture().get();
    // Drawn size over the native size of the part in the window: 100 units at scale 2, showing
    // half of a sprite 50 wide, want 200 / 25 = 8. The larger axis decides, so neither comes out
    // too coarse.
    const Vec2 wanted = shape.rect.Size() * painter.Scale() / (shape.uv.Size() * sprite_->NativeSize());
    if (const auto density = raster_.DensityToRenewAt(std::max(wanted.x, wanted.y), painter.IsAtRest()))
        raster_ = {sprite_->Rasterise(*density), *density};
    return raster_.texture.get();
}

RawImage::RawImage(TexturePtr texture) : texture_(std::move(texture)) {}

void RawImage::SetTexture(TexturePtr texture) {
    SetVisible(texture_, std::move(texture));
}

void RawImage::SetUvRect(Rect uv) {
    SetVisible(uvRect_, uv);
}

void RawImage::SetCover(bool cover) {
    SetVisible(cover_, cover);
}

void RawImage::SetCornerRadius(float radius) {
    SetVisible(cornerRadius_, radius);
}

void RawImage::Paint(Painter& painter) {
    const Rect rect = GetNode().LocalRect();
    if (!texture_ || rect.IsEmpty()) return;
    // The crop needs a positive extent in texels even if the window's size is negative: a window
    // of -0.5 by 1 on a 200 by 100 texture counts as 100 by 100.
    const Vec2 windowSize = Vec2(texture_->Size()) * glm::abs(uvRect_.Size());
    painter.Draw({.rect = rect,
                  .texture = texture_.get(),
                  .uv = cover_ ? CoverWindow(uvRect_, windowSize, rect.Size()) : uvRect_,
                  .top = color_,
                  .bottom = color_,
                  .cornerRadius = cornerRadius_});
}

}  // namespace mosaria
