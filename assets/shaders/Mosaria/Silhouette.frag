// The red channel of the texture as a shape in the vertices' colour.

vec4 Shade() {
    return texture(_MainTex, uv).r * color;
}
