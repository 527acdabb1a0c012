// A see-through net of cells, with a pulse that runs up it.
vec4 Shade(vec2 uv, vec4 tint) {
    vec2 cell = uv * vec2(18.0, 10.0);
    cell.x += 0.5 * floor(cell.y);
    vec2 toEdge = abs(fract(cell) - 0.5);
    float line = smoothstep(0.44, 0.49, max(toEdge.x, toEdge.y));
    float pulse = smoothstep(0.7, 1.0, sin(uv.y * 7.0 - Seconds * 3.0));
    return vec4(mix(tint.rgb, vec3(1.0), line * pulse * 0.7), 0.14 + 0.12 * pulse + line * (0.35 + 0.45 * pulse));
}
