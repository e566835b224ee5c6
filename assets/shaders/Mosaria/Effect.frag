// The slope of a piece's rounded edge: it points inwards, is steepest at the cut and flat from _EffectSize on.
// Red and green hold it with 0.5 for flat; the piece shader lights it.

uniform sampler2D _MaskTex;
uniform float _EffectSize;

vec2 radius;
float level;

vec2 SlopeAlong(vec2 direction, float share) {
    vec2 apart = direction * radius * share;
    return direction * (textureLod(_MaskTex, uv + apart, level).r - textureLod(_MaskTex, uv - apart, level).r);
}

vec4 Shade() {
    vec2 size = vec2(textureSize(_MaskTex, 0));
    radius = _EffectSize * size.x / size;
    // Texels as large as the gaps between the samples turn the two rings into one smooth ramp.
    level = floor(log2(0.5 * _EffectSize * size.x));

    vec2 slope = SlopeAlong(vec2(1.0, 0.0), 0.75) + SlopeAlong(vec2(0.5, 0.866), 0.75) +
                 SlopeAlong(vec2(-0.5, 0.866), 0.75) + SlopeAlong(vec2(0.0, 1.0), 0.35) +
                 SlopeAlong(vec2(0.866, 0.5), 0.35) + SlopeAlong(vec2(-0.866, 0.5), 0.35);
    return vec4(0.5 + slope / 7.0, 0.0, 1.0);
}
