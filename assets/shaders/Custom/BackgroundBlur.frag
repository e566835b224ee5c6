// A tinted, translucent 5 x 5 binomial blur that reaches _BlurSize pixels of the picture to each side.
uniform float _BlurSize;
uniform float _Opacity;
uniform vec4 _TintColor;

vec4 Shade() {
    const float weights[5] = float[5](0.0625, 0.25, 0.375, 0.25, 0.0625);
    vec2 spacing = 0.5 * _BlurSize / vec2(textureSize(_MainTex, 0));
    vec4 sum = vec4(0.0);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 5; ++x)
            sum += weights[x] * weights[y] * texture(_MainTex, uv + spacing * vec2(x - 2, y - 2));
    return sum * color * vec4(_TintColor.rgb, 1.0) * _TintColor.a * _Opacity;
}
