// Drains the share "_MixFactor" of the colour.
uniform float _MixFactor;

vec4 Shade(vec2 uv, vec4 tint) {
    vec4 color = texture(Picture, uv) * tint;
    return vec4(mix(color.rgb, vec3(dot(color.rgb, vec3(0.3, 0.59, 0.11))), _MixFactor), color.a);
}
