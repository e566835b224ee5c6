#pragma once

#include "platform/render/raster.h"
#include "platform/render/sprite.h"
#include "platform/ui/graphic.h"

namespace mosaria {

struct Shape;

/// A corner radius that makes a pill or a circle of any rectangle.
inline constexpr float kFullyRounded = 1e6f;

/// A sprite, or without one a plain shape, tinted by its colour. Corners and edges are anti-aliased at any scale.
/// Lengths are in the node's units.
class Image : public Graphic {
public:
    explicit Image(Color color = Color::White(), float cornerRadius = 0);
    explicit Image(SpritePtr sprite, Color color = Color::White());

    const SpritePtr& GetSprite() const { return sprite_; }
    void SetSprite(SpritePtr sprite);

    enum class Fit { Stretch, Contain, Cover, Sliced };
    /// Stretch by default.
    void SetFit(Fit fit);

    /// At most half the shorter side counts.
    void SetCornerRadius(float radius);
    /// Above 0, only a line this wide along the inside of the edge is drawn.
    void SetOutline(float width);
    /// Above 0, the edge fades out over this distance to either side: a soft shadow or a glow.
    void SetSoftness(float distance);
    /// The colour is multiplied by a blend from `top` to `bottom`.
    void SetGradient(Color top, Color bottom);

    /// The share of the image that is shown, from its left edge.
    float Fill() const { return fill_; }
    void SetFill(float amount);

    void Paint(Painter& painter) override;

protected:
    /// For a subclass with a shape of its own: fill the empty `mesh` in the node's space and return true. It is then
    /// drawn with the sprite's texture in place of the usual shape. A corner radius still smooths its corners.
    virtual bool BuildCustomMesh(Mesh& /*mesh*/) { return false; }

private:
    Shape FittedShape() const;
    const Texture* SpriteTexture(Painter& painter, const Shape& shape);

    SpritePtr sprite_;
    Raster raster_;
    Fit fit_ = Fit::Stretch;
    Color top_;
    Color bottom_;
    float cornerRadius_ = 0;
    float outline_ = 0;
    float softness_ = 0;
    float fill_ = 1;
};

/// A window of a texture. Without a texture it draws nothing.
class RawImage : public Graphic {
public:
    explicit RawImage(TexturePtr texture = nullptr);

    const TexturePtr& GetTexture() const { return texture_; }
    void SetTexture(TexturePtr texture);
    Rect UvRect() const { return uvRect_; }
    void SetUvRect(Rect uv);
    /// When set, the window is cropped further about its centre to the rectangle's shape, so nothing is stretched.
    void SetCover(bool cover);
    void SetCornerRadius(float radius);

    void Paint(Painter& painter) override;

private:
    TexturePtr texture_;
    Rect uvRect_ = Rect::Unit();
    float cornerRadius_ = 0;
    bool cover_ = false;
};

}  // namespace mosaria
