// A piece in its cell, where neither its side nor its shadow can be seen.

#include "Mosaria/piece.glsl"

vec4 Shade() {
    return FaceOver(vec4(0.0), 0.0) * color;
}
