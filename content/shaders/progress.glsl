// Shows a line from its start up to the share "_Progress" of its length.
uniform float _Progress;

vec4 Shade(vec2 uv, vec4 tint) {
    if (uv.x > _Progress) discard;
    return texture(Picture, uv) * tint;
}
