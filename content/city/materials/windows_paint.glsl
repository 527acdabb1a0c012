// A wall with one window to each unit of its coordinates. Drawn rather than looked up, the windows stay sharp for
// someone who climbs past them and calm when seen along a street.
// The tint's alpha holds three choices of 0..3: the windows' width, their height and the kind of glass.
vec4 Shade(vec2 uv, vec4 tint) {
    vec3 choice = floor((tint.a * 63.0 + 0.5) * vec3(1.0, 0.25, 0.0625));
    choice.xy -= 4.0 * choice.yz;
    vec2 halfSize = 0.23 + choice.xy * vec2(0.083, 0.072);

    vec2 pixel = fwidth(uv) + 1e-4;
    vec2 window = floor(uv);
    vec2 inCell = uv - window - 0.5;
    vec2 depth = (halfSize - abs(inCell)) / pixel + 0.5;
    // Windows that are too small for the pixels melt into their mean, along each axis on its own.
    vec2 melt = clamp(pixel * 3.5 - 0.9, 0.0, 1.0);
    vec2 pane = mix(clamp(depth, 0.0, 1.0), 2.0 * halfSize, melt);
    vec2 frame = clamp(depth + 0.035 / pixel, 0.0, 1.0);
    float sharp = 1.0 - max(melt.x, melt.y);

    vec3 glass = choice.z < 0.5 ? vec3(0.33, 0.64, 0.92) : choice.z < 1.5 ? vec3(0.22, 0.38, 0.6)
               : choice.z < 2.5 ? vec3(0.2, 0.66, 0.72) : vec3(0.36, 0.55, 0.72);
    float own = fract(dot(window, vec2(0.37, 0.61)) + window.x * window.y * 0.173);
    float streak = abs(fract((uv.x + uv.y * 1.3) * 0.085) - 0.5);
    glass += (own * own * own * 0.2 - inCell.y * 0.16) * sharp + Saturate(streak * 5.0 - 1.2) * 0.11;
    // Goods on show in a shop: boxes of different heights and colours.
    float column = floor(uv.x * 5.0);
    float item = fract(column * column * 0.173 + column * 0.37);
    float goods = Saturate((item * 0.22 - 0.3 - inCell.y) / pixel.y) * step(0.14, uv.x * 5.0 - column) * step(2.5, choice.z);
    glass = mix(glass, 0.5 + abs(fract(item * 7.0 + vec3(0.0, 0.33, 0.67)) - 0.5), goods * Saturate(1.0 - pixel.x * 8.0));
    // The lintel's shadow and the bar down the middle.
    float lintel = Saturate((inCell.y - halfSize.y + 0.06) / pixel.y);
    glass *= 1.0 - 0.3 * lintel * sharp;
    float bar = Saturate((0.011 - abs(inCell.x)) / pixel.x + 0.5) * Saturate(1.0 - pixel.x * 12.0) * step(choice.x, 1.5);

    vec3 wall = mix(tint.rgb, vec3(1.0), 0.6 * frame.x * frame.y * sharp * step(choice.x, 2.5));
    return vec4(mix(wall, glass, pane.x * pane.y * (1.0 - bar)), 1.0);
}
