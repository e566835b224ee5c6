// Softens the stair-steps of a freshly drawn mask. Four bilinear samples make a tent as wide as the given radius.

uniform float _BlurX;
uniform float _BlurY;

vec4 Shade() {
    vec2 apart = 0.5 * vec2(_BlurX, _BlurY);
    vec2 across = vec2(apart.x, -apart.y);
    return 0.25 * (texture(_MainTex, uv + apart) + texture(_MainTex, uv - apart) +
                   texture(_MainTex, uv + across) + texture(_MainTex, uv - across));
}
