#pragma once

#include "platform/render/material.h"
#include "platform/render/mesh.h"

namespace mosaria {

// Drawing into textures made by Texture::Target. Each call takes effect at once and disturbs nothing else.

enum class Blend { Replace, Over };

void ClearTarget(Texture& target, Color color = Color::Clear());

/// Draws `mesh` so that the rectangle `view` of its space covers the target. Without a material it is drawn in its
/// vertices' colours, times `texture` if there is one.
void DrawToTarget(Texture& target, const Mesh& mesh, const Rect& view, const Material* material = nullptr,
                  const Texture* texture = nullptr, Blend blend = Blend::Replace);

/// Replaces the target by the whole of `source`, through `material` if there is one.
void CopyToTarget(Texture& target, const Texture& source, const Material* material = nullptr);

/// Any texture as a picture of `size`, the right way up. Channels that it lacks read 0, and alpha 1.
Bitmap ReadBack(const Texture& texture, Vec2i size);

}  // namespace mosaria
