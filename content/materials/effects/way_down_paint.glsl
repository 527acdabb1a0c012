// Four frames to a row and two rows, the upper one first: a white arrow on magenta that walks down a step in each.
vec4 Shade(vec2 uv, vec4 tint) {
    const vec2 grid = vec2(4.0, 2.0);
    vec2 cell = floor(uv * grid);
    float frame = cell.x + (grid.y - 1.0 - cell.y) * grid.x;
    vec2 inFrame = fract(uv * grid) - 0.5;
    vec2 pixel = fwidth(uv * grid) + 1e-4;
    // A chevron that points down, lower in each frame, and a white rim round the frame.
    vec2 p = inFrame + vec2(0.0, frame * 0.06 - 0.2);
    float chevron = abs(p.y - abs(p.x) * 0.8 + 0.04) - 0.06;
    float arrow = Saturate(0.5 - chevron / pixel.y) * step(abs(p.x), 0.3);
    float rim = Saturate((max(abs(inFrame.x), abs(inFrame.y)) - 0.44) / pixel.x + 0.5);
    vec3 magenta = vec3(0.84, 0.24, 0.59);
    return vec4(mix(magenta, vec3(1.0), max(arrow, rim)), 1.0) * tint;
}
