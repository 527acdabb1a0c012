// A shader written for another renderer: it gives no Shade, so no material can be drawn through it.
vec4 frag(vec2 uv) { return vec4(uv, 0.0, 1.0); }
