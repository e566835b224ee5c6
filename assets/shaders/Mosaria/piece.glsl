// The face of a cardboard piece: the picture, cut by the mask, with a bevel.
//
// uv2 is in the mask atlas. extra.xy is the position in cells from the cell's centre; extra.z has one bit for each of
// the 3 x 3 cells around the piece that is joined to it; extra.w is 0 when placed, 1 when loose and 2 when carried.
//
// A software rasteriser pays for every sample in every pixel, whatever branch it stands in: use as few as possible.

uniform sampler2D _MaskTex;
uniform sampler2D _EffectTex;
uniform float _FlashAmount;

// A mip bias that spreads an edge over two pixels, of which Coverage uses the outer one.
const float kEdgeSoftness = 0.45;

// In cells. Light and shadow keep to the screen, however the piece is turned.
float PixelSize() {
    return max(length(dFdy(extra.xy)), 1e-6);
}

vec2 Up() {
    return dFdy(extra.xy) / PixelSize();
}

// Doubled, so that two neighbours, each covering half of a pixel, let nothing through between them.
float Coverage(float inside) {
    return min(2.0 * inside, 1.0);
}

vec3 Bevelled(vec3 picture, float inside, float loose) {
    vec2 up = Up();
    vec2 outwards = 1.0 - 2.0 * texture(_EffectTex, uv2).rg;
    float light = dot(outwards, 0.87 * up + 0.5 * vec2(-up.y, up.x)) * mix(0.75, 1.0, loose);
    vec3 lit = mix(picture, vec3(1.0), 0.5 * max(light, 0.0)) * (1.0 + 0.55 * min(light, 0.0));
    // The cut is a hairline, so it pales as the piece gets smaller on screen.
    float cut = 4.0 * inside * (1.0 - inside) * min(0.0035 / PixelSize() + 0.14, 0.36);
    return lit * (1.0 - cut);
}

// The face over what shows `below` it. `loose` runs from 0, level with the board, to 1.
vec4 FaceOver(vec4 below, float loose) {
    float inside = texture(_MaskTex, uv2, kEdgeSoftness).r;
    vec3 face = mix(Bevelled(texture(_MainTex, uv, -0.4).rgb, inside, loose), vec3(1.0), _FlashAmount);
    return mix(below, vec4(face, 1.0), Coverage(inside));
}
