#pragma once

namespace mosaria {

/// How bright a material is at a pixel, about 1 on average. Grain and planks run along y.
using Surface = float (*)(float x, float y);

float Plain(float x, float y);
float Oak(float x, float y);
float Walnut(float x, float y);
float Linen(float x, float y);
float Felt(float x, float y);
float Slate(float x, float y);

}  // namespace mosaria
