// A cardboard piece: the picture, cut by the mask, with a bevel, a visible thickness and a shadow.
//
// uv2 is in the mask atlas. extra.xy is the position in cells from the cell's centre; extra.z has one bit for each of
// the 3 x 3 cells around the piece that is joined to it; extra.w is 0 when placed, 1 when loose and 2 when carried.

uniform sampler2D _MaskTex;
uniform sampler2D _EffectTex;
uniform float _EffectSize;
uniform float _FlashAmount;
// A cell in atlas coordinates (xy), and the mip level of the mask at which it is one texel (z).
uniform vec4 _CellSize;

// A mip bias that spreads an edge over two pixels, of which Coverage uses the outer one.
const float kEdgeSoftness = 0.45;
const vec3 kCardboard = vec3(0.50, 0.43, 0.35);

// A joined neighbour lies level with the piece, so it shows neither the piece's side nor its shadow.
float OpenToTheTable() {
    vec2 reach = abs(extra.xy);
    // Within the cell, only a socket is outside the piece, and it belongs to the nearest side.
    vec2 neighbour = sign(extra.xy) * step(min(reach.yx, 0.5), reach);
    int bit = int(neighbour.x + 3.0 * neighbour.y + 4.5);
    return float(1 - ((int(extra.z + 0.5) >> bit) & 1));
}

// The mesh leaves room for exactly this drop and blur: see puzzle_piece_mesh_effect.cpp.
float Shadow(vec2 up) {
    float lift = max(extra.w - 1.0, 0.0);
    float blur = mix(0.045, 0.07, lift);
    vec2 at = uv2 + up * mix(0.045, 0.1, lift) * _CellSize.xy;
    return 0.34 * textureLod(_MaskTex, at, _CellSize.z + log2(blur)).r;
}

vec3 Bevelled(vec3 picture, vec2 up, float inside, float pixel, float loose) {
    vec2 outwards = 1.0 - 2.0 * texture(_EffectTex, uv2).rg;
    float light = dot(outwards, 0.87 * up + 0.5 * vec2(-up.y, up.x)) * mix(0.6, 1.0, loose);
    vec3 lit = mix(picture, vec3(1.0), 0.5 * max(light, 0.0)) * (1.0 + 0.55 * min(light, 0.0));
    // The cut is a hairline, so it pales as the piece gets smaller on screen.
    float cut = 4.0 * inside * (1.0 - inside) * min(0.0035 / pixel + 0.14, 0.36);
    return lit * (1.0 - cut);
}

// Doubled, so that two neighbours, each covering half of a pixel, let nothing through between them.
float Coverage(float inside) {
    return min(2.0 * inside, 1.0);
}

vec4 Shade() {
    // Light and shadow keep to the screen, however the piece is turned.
    vec2 up = dFdy(extra.xy);
    float pixel = max(length(up), 1e-6);
    up /= pixel;
    float loose = min(extra.w, 1.0);

    float inside = texture(_MaskTex, uv2, kEdgeSoftness).r;
    vec3 face = Bevelled(texture(_MainTex, uv, -0.4).rgb, up, inside, pixel, loose);
    face = mix(face, vec3(1.0), _FlashAmount);

    vec2 thickness = 0.5 * _EffectSize * vec2(1.0, _CellSize.y / _CellSize.x);
    float side = Coverage(texture(_MaskTex, uv2 + up * thickness, kEdgeSoftness).r);
    vec4 below = mix(vec4(0.0, 0.0, 0.0, Shadow(up)), vec4(kCardboard, 1.0), side) * loose * OpenToTheTable();

    return mix(below, vec4(face, 1.0), Coverage(inside)) * color;
}
