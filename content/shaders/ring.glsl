// A ring that grows from the middle of the picture to its edge as "_Progress" runs from 0 to 1, and fades as it grows.
uniform float _Progress;

vec4 Shade(vec2 uv, vec4 tint) {
    float fromMiddle = length(uv - 0.5) * 2.0;
    float ring = 1.0 - Saturate(abs(fromMiddle - _Progress) * 7.0);
    return vec4(tint.rgb, tint.a * ring * (1.0 - _Progress * _Progress));
}
