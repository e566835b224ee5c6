#include "piece.glsl"
