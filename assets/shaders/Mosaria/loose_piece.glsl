// A piece that lies on the table or is carried over it: its face, its visible thickness and its shadow.

#include "Mosaria/piece.glsl"

uniform sampler2D _ShadowTex;
uniform float _EffectSize;
// A cell in atlas coordinates.
uniform vec2 _CellSize;

const vec3 kCardboard = vec3(0.50, 0.43, 0.35);

// A joined neighbour lies level with the piece, so it shows neither the piece's side nor its shadow.
float OpenToTheTable() {
    vec2 reach = abs(extra.xy);
    // Within the cell, only a socket is outside the piece, and it belongs to the nearest side.
    vec2 neighbour = sign(extra.xy) * step(min(reach.yx, 0.5), reach);
    int bit = int(neighbour.x + 3.0 * neighbour.y + 4.5);
    return float(1 - ((int(extra.z + 0.5) >> bit) & 1));
}

// The mesh leaves room for exactly this drop: see puzzle_piece_mesh_effect.cpp.
float Shadow() {
    float lift = max(extra.w - 1.0, 0.0);
    return mix(0.36, 0.3, lift) * texture(_ShadowTex, uv2 + Up() * mix(0.045, 0.1, lift) * _CellSize).r;
}

float Side() {
    vec2 thickness = 0.5 * _EffectSize * vec2(1.0, _CellSize.y / _CellSize.x);
    return Coverage(texture(_MaskTex, uv2 + Up() * thickness).r);
}

vec4 Shade() {
    float loose = min(extra.w, 1.0);
    vec4 below = mix(vec4(0.0, 0.0, 0.0, Shadow()), vec4(kCardboard, 1.0), Side());
    return FaceOver(below * loose * OpenToTheTable(), loose) * color;
}
