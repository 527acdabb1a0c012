// Paving slabs of slightly different shades. The coordinates are metres.
vec4 Shade(vec2 uv, vec4 tint) {
    vec2 place = uv / 1.4;
    vec2 pixel = fwidth(place);
    vec2 slab = floor(place);
    vec2 joint = clamp((abs(place - slab - 0.5) - 0.485) / pixel + 0.5, 0.0, 1.0);
    float shade = fract(dot(slab, vec2(0.37, 0.61)) + slab.x * slab.y * 0.173) * 0.06 - 0.03;
    float visible = Saturate(1.0 - 2.5 * max(pixel.x, pixel.y));
    return vec4(tint.rgb * (1.0 + (shade - 0.13 * max(joint.x, joint.y)) * visible), 1.0);
}
