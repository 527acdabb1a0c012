// Grass and sand as a web of triangles of slightly different shades. The coordinates are metres.
vec4 Shade(vec2 uv, vec4 tint) {
    vec2 place = uv * mat2(0.36, 0.1, 0.08, 0.4);
    vec2 cell = floor(place);
    vec2 inCell = place - cell;
    float shade = fract(dot(cell, vec2(0.37, 0.61)) + cell.x * cell.y * 0.173 + step(inCell.x, inCell.y) * 0.43) - 0.5;
    vec2 pixel = fwidth(place);
    return vec4(tint.rgb * (1.0 + shade * 0.055 * Saturate(1.0 - pixel.x - pixel.y)), 1.0);
}
