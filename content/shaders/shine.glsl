// A slanted band of light across an element of the interface, whose corners on the screen are "_Corners".
uniform float _ShineLocation;
uniform float _ShineWidth;
uniform float _EmissionGain;
uniform vec4 _Corners;

vec4 Shade(vec2 uv, vec4 tint) {
    vec4 color = texture(Picture, uv) * tint;
    vec2 along = gl_FragCoord.xy - _Corners.xy;
    float place = (along.x - 0.4 * along.y) / (_Corners.z - _Corners.x);
    float band = Saturate(1.0 - abs(place - _ShineLocation) / _ShineWidth);
    return vec4(color.rgb + band * _EmissionGain * color.r, color.a);
}
