// Pen strokes on paper: the darker the picture, the more layers of hatching.
uniform float _TimeX;
uniform float _Distortion;
uniform vec4 _ScreenResolution;

float Stroke(float across) { return step(mod(across, _Distortion * 5.0), _Distortion); }

vec4 Shade(vec2 uv, vec4 tint) {
    vec3 color = texture(Picture, uv).rgb;
    float light = dot(color, vec3(0.3, 0.59, 0.11));
    // The strokes shift a few times a second, as in a film that was drawn by hand.
    vec2 pixel = uv * _ScreenResolution.xy + vec2(floor(_TimeX * 6.0) * 3.0, 0.0);
    float ink = Stroke(pixel.x + pixel.y) * step(light, 0.7);
    ink = max(ink, Stroke(pixel.x - pixel.y) * step(light, 0.5));
    ink = max(ink, Stroke(pixel.y) * step(light, 0.3));
    return vec4(mix(mix(color, vec3(1.0), 0.55), color * 0.3, ink), 1.0) * tint;
}
