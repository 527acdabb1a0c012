// Gives all that is modelled in the palette's ember another colour, and keeps its shading.
uniform vec4 Color;   // its alpha is 0 until one is chosen

const vec3 kEmber = vec3(0.949, 0.384, 0.122);

vec4 Shade(vec2 uv, vec4 tint) {
    float brightness = tint.r / kEmber.r;
    float painted = step(distance(tint.rgb, kEmber * brightness), 0.06 * brightness) * Color.a;
    return vec4(mix(tint.rgb, Color.rgb * brightness, painted), tint.a);
}
