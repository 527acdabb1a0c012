/*
 * Assembles the GLSL of both stages from fixed pieces of text, with each feature bit turned into a
 * macro of 0 or 1 that the pieces test. A preamble with the version, the limits and these macros
 * comes first, then the shared declarations, then the body of the stage. The same declarations
 * serve as outputs of the vertex stage and inputs of the fragment stage through VARYING, so both
 * sources must be made from the same features for the program to link. The vertex stage works out
 * the light, and the fragment stage joins it with shadow, picture, water and fog.
 */
#include "engine/render/gpu/shader_source.hpp"

#include "engine/render/gpu/view_uniforms.hpp"
#include "engine/render/mesh.hpp"

namespace engine::gpu {

namespace {

/// By bit of `Feature`.
constexpr std::array kFeatureNames{"PLACED",   "ONE_JOINT", "TWO_JOINTS", "FOUR_JOINTS",  "LIT",
                                   "GLOSSY",   "POINT_LIT", "SHADOWED",   "SOFT_SHADOWS", "FOGGED",
                                   "TEXTURED", "CUT_OUT",   "BLENDED",    "ADDITIVE",     "WATER",
                                   "RIPPLED",  "SKY",       "DEPTH_ONLY", "OWN_PAINT"};

// Light is worked out on colours as they are shown, which spares every pixel a conversion and keeps the palette true.
constexpr const char* kCommon = R"(
precision highp float;
precision highp sampler2DShadow;

layout(std140) uniform View {
    mat4 WorldToClip;
    mat4 WorldToShadow;
    vec4 Eye;
    vec4 ToSun;
    vec4 SunColor;
    vec4 AmbientSky;
    vec4 AmbientGround;
    vec4 FogColor;
    vec4 FogPlane;
    vec4 SkyLow;
    vec4 SkyHigh;
    vec4 PointPositions[MAX_POINT_LIGHTS];
    vec4 PointColors[MAX_POINT_LIGHTS];
};
#define Seconds Eye.w

#if !DEPTH_ONLY
// The colour without the sun.
VARYING vec4 vColor;
#endif
#if SHADOWED
// What the sun adds, and the place in the shadow map.
VARYING vec3 vSun;
VARYING vec3 vShadow;
#endif
#if TEXTURED
VARYING vec2 vUv;
#endif
#if OWN_PAINT
VARYING vec4 vPaint;
#endif
#if TEXTURED && GLOSSY
VARYING vec3 vSheen;
#endif
#if FOGGED
// The thickness of the fog, and the slope of the sky that it melts into.
VARYING vec2 vFog;
#endif
#if WATER
VARYING vec3 vFromEye;
#endif

float Saturate(float value) { return clamp(value, 0.0, 1.0); }

// The sky's colour along a line that rises this much per metre.
vec3 SkyAt(float slope) {
    vec3 low = mix(FogColor.rgb, SkyLow.rgb, Saturate(slope * 6.0));
    return mix(low, SkyHigh.rgb, Saturate(slope * 1.4 - 0.2));
}
)";

// Rows holds matrix rows as columns, so a vector multiplied from the left comes out moved, and a w
// of 0 leaves out the shift. WorldNormal divides by the squared scale because the matrix
// multiplies by the scale once more: at a scale of 2, a quarter becomes the half that a normal
// needs. With OWN_PAINT, Light must save vColor in vPaint before overwriting it with light alone.
// SHADOWED and OWN_PAINT rely on LIT, which alone fills vSun, vShadow and vPaint. The sky's xyww
// makes depth equal w, which puts it on the far plane.
constexpr const char* kVertex = R"(
layout(location = 0) in vec3 Position;
layout(location = 1) in vec3 Normal;
layout(location = 2) in vec2 Uv;
layout(location = 3) in vec4 Color;
layout(location = 4) in vec4 Joints;
layout(location = 5) in vec4 Weights;
layout(location = 6) in mat3x4 Placement;

uniform vec4 Tint;
uniform vec4 EmissionAndGloss;
uniform vec4 TilingAndOffset;

#if ONE_JOINT || TWO_JOINTS || FOUR_JOINTS
uniform mat3x4 JointRows[MAX_JOINTS];
#endif

mat3x4 Rows() {
#if ONE_JOINT
    return JointRows[int(Joints.x)];
#elif TWO_JOINTS
    return JointRows[int(Joints.x)] * Weights.x + JointRows[int(Joints.y)] * Weights.y;
#elif FOUR_JOINTS
    return JointRows[int(Joints.x)] * Weights.x + JointRows[int(Joints.y)] * Weights.y +
           JointRows[int(Joints.z)] * Weights.z + JointRows[int(Joints.w)] * Weights.w;
#elif PLACED
    return Placement;
#else
    return mat3x4(1.0);
#endif
}

#if LIT
vec3 WorldNormal(mat3x4 rows) {
    vec3 squaredScale = rows[0].xyz * rows[0].xyz + rows[1].xyz * rows[1].xyz + rows[2].xyz * rows[2].xyz;
    return normalize(vec4(Normal / max(squaredScale, 1e-12), 0.0) * rows);
}

vec3 PointLight(vec3 world, vec3 normal) {
    vec3 light = vec3(0.0);
    for (int i = 0; i < MAX_POINT_LIGHTS; ++i) {
        vec3 toLight = PointPositions[i].xyz - world;
        float squared = dot(toLight, toLight) + 1e-4;
        float fade = Saturate(1.0 - squared * PointPositions[i].w);
        light += PointColors[i].rgb * fade * fade * Saturate(dot(normal, toLight) * inversesqrt(squared) * 0.7 + 0.3);
    }
    return light;
}

void Light(vec3 world, vec3 normal) {
#if OWN_PAINT
    vPaint = vColor;
    vec3 paint = vec3(1.0);
#else
    vec3 paint = vColor.rgb;
#endif
    float facing = dot(normal, ToSun.xyz);
    // The last factor keeps two walls apart that are both in the shade.
    vec3 ambient = mix(AmbientGround.rgb, AmbientSky.rgb, normal.y * 0.5 + 0.5) * (1.0 + 0.05 * (normal.z * normal.z - normal.x * normal.x));
#if POINT_LIT
    ambient += PointLight(world, normal);
#endif
    vColor.rgb = paint * ambient + EmissionAndGloss.rgb;
    float sunlit = Saturate(facing);
    sunlit *= 2.0 - sunlit;
    vec3 sun = paint * SunColor.rgb * sunlit;
#if GLOSSY
    float gloss = EmissionAndGloss.w;
    vec3 toEye = normalize(Eye.xyz - world);
    float edge = 1.0 - Saturate(dot(normal, toEye));
    vec3 mirrored = reflect(-toEye, normal);
    vec3 surroundings = mix(AmbientGround.rgb * 0.5, SkyLow.rgb, Saturate(mirrored.y * 2.0 + 0.7));
    float mirror = gloss * (0.08 + 0.42 * edge * edge * edge);
    vColor.rgb *= 1.0 - mirror * 0.6;
    sun += SunColor.rgb * (gloss * sunlit * pow(Saturate(dot(mirrored, ToSun.xyz)), 4.0 + 10.0 * gloss));
#if TEXTURED
    vSheen = surroundings * mirror;
#else
    vColor.rgb += surroundings * mirror;
#endif
#endif
#if SHADOWED
    vSun = sun;
    // Looking the shadow up a little off the surface keeps it from shading itself.
    vShadow = (WorldToShadow * vec4(world + normal * ToSun.w * (1.0 + 0.4 * float(SOFT_SHADOWS) - facing), 1.0)).xyz;
#else
    vColor.rgb += sun;
#endif
}
#endif

#if SKY
// A vertex is a direction, and its alpha says how much of its own colour covers the sky.
void main() {
    vec3 direction = normalize(vec4(Position, 0.0) * Rows());
    gl_Position = (WorldToClip * vec4(direction, 0.0)).xyww;
    float nearSun = Saturate(dot(direction, ToSun.xyz));
    vec3 sky = SkyAt(direction.y / max(length(direction.xz), 0.01));
    sky = mix(sky, vec3(1.0, 0.98, 0.9), 0.6 * pow(nearSun, 24.0));
    vec4 own = Color * Tint;
    vColor = BLENDED == 1 ? own : vec4(mix(sky, own.rgb, own.a), 1.0);
}
#else
void main() {
    mat3x4 rows = Rows();
    vec3 world = vec4(Position, 1.0) * rows;
    gl_Position = WorldToClip * vec4(world, 1.0);
#if !DEPTH_ONLY
    vColor = Color * Tint;
#endif
#if LIT
    Light(world, WorldNormal(rows));
#endif
#if TEXTURED
    vUv = Uv * TilingAndOffset.xy + TilingAndOffset.zw;
#endif
#if FOGGED
    vFog = vec2(dot(FogPlane, vec4(world, 1.0)), (world.y - Eye.y) * FogColor.w);
#endif
#if WATER
    vFromEye = world - Eye.xyz;
#endif
}
#endif
)";

constexpr const char* kFragmentHead = R"(
uniform sampler2D Picture;
uniform sampler2DShadow ShadowMap;
uniform float Cutoff;
#if !DEPTH_ONLY
out vec4 Result;
#endif
#line 1
)";

// Stands in when a material brings no shader, and shows the signature that a custom one has to
// define, since the code after it calls Shade with a place and a tint.
constexpr const char* kPlainShade = R"(
vec4 Shade(vec2 uv, vec4 tint) { return texture(Picture, uv) * tint; }
)";

// Shade must already be defined above this text. Sunshine fades shadows out towards the map's
// border: 0.5 off the middle gives 0.25 * 12 - 2 = 1, fully lit, while nothing is added up to
// about 0.41. Water's mirror grows with the sixth power of grazing, up to 0.55. Fog of 0.5 mixes
// in only 0.5 * (0.4 + 0.3) = 0.35 of the sky. Additive draws lose alpha instead, since mixing in
// the sky's colour would add it to what lies behind. The sun is added before OWN_PAINT multiplies,
// so that the custom paint is lit by both parts, and vSheen comes after the picture so that it is
// not tinted.
constexpr const char* kFragment = R"(
#if SHADOWED
float Sunshine() {
#if SOFT_SHADOWS
    vec3 across = vec3(0.65, 0.25, 0.0) * SunColor.w;
    vec3 along = vec3(-across.y, across.x, 0.0);
    float lit = 0.25 * (texture(ShadowMap, vShadow + across) + texture(ShadowMap, vShadow - across) +
                        texture(ShadowMap, vShadow + along) + texture(ShadowMap, vShadow - along));
#else
    float lit = textureLod(ShadowMap, vShadow, 0.0);
#endif
    // Fully lit from half the map's width off its middle on, where draws need not look it up.
    vec2 fromMiddle = vShadow.xy - 0.5;
    return Saturate(max(lit, 0.0) + max(dot(fromMiddle, fromMiddle) * 12.0 - 2.0, 0.0));
}
#endif

#if WATER
// Nearly a sine of period 1, at a fraction of its cost.
vec2 Wave(vec2 phase) {
    vec2 ramp = abs(fract(phase) * 2.0 - 1.0);
    return ramp * ramp * (6.0 - 4.0 * ramp) - 1.0;
}

vec4 Water(vec4 color) {
    float nearness = inversesqrt(dot(vFromEye, vFromEye));
    vec3 view = vFromEye * nearness;
    float grazing = 1.0 - abs(view.y);
    float mirror = grazing * grazing;
    mirror *= mirror * mirror * 0.55;
#if RIPPLED
    vec2 place = vFromEye.xz + Eye.xz;
    vec2 swell = Wave(place * mat2(0.043, 0.021, -0.017, 0.057) + Seconds * vec2(0.07, 0.05));
    vec2 chop = Wave(place * mat2(0.13, -0.09, 0.07, 0.21) + swell.yx * 0.3 + Seconds * vec2(0.21, -0.16));
    // Ripples that are too fine for the pixels would flicker.
    float detail = Saturate(abs(view.y) * nearness * 1500.0);
    float height = (chop.x + chop.y) * 0.25 * detail + (swell.x + swell.y) * 0.125 * Saturate(detail * 3.0) * Saturate(nearness * 220.0);
    float towardsSun = Saturate(dot(vec3(view.x, -view.y, view.z), ToSun.xyz));
    towardsSun *= towardsSun;
    float glint = Saturate((height - 0.62 + 0.3 * towardsSun * towardsSun) * 14.0);
    color.rgb = mix(color.rgb * (1.0 + 0.1 * height), vec3(1.0), glint * 0.6);
    mirror = Saturate(mirror + 0.1 * height);
#endif
    return mix(color, vec4(SkyLow.rgb, 1.0), mirror);
}
#endif

#if DEPTH_ONLY
void main() {
#if CUT_OUT
    if (Shade(vUv, vec4(1.0)).a < Cutoff) discard;
#endif
}
#else
void main() {
    vec4 color = vColor;
#if SHADOWED
    color.rgb += vSun * Sunshine();
#endif
#if OWN_PAINT
    color = Shade(vUv, vPaint) * vec4(color.rgb, 1.0);
#elif TEXTURED
    color = Shade(vUv, color);
#endif
#if TEXTURED && GLOSSY
    color.rgb += vSheen;
#endif
#if CUT_OUT
    if (color.a < Cutoff) discard;
#endif
#if WATER
    color = Water(color);
#endif
#if FOGGED && ADDITIVE
    color.a *= 1.0 - Saturate(vFog.x);
#elif FOGGED
    // Squared, so that the middle distance stays clear and colourful.
    float fog = Saturate(vFog.x);
    color.rgb = mix(color.rgb, SkyAt(vFog.y), fog * (0.4 + 0.6 * fog));
#endif
    Result = vec4(color.rgb, BLENDED == 1 ? color.a : 1.0);
}
#endif
)";

// The text has to open with the version directive, which GLSL ES accepts only at the very start,
// and the two limits must precede kCommon, which sizes its light arrays by them. `varying` is the
// keyword that VARYING becomes, `out` or `in`.
std::string Preamble(unsigned features, std::string_view varying) {
    std::string text =
        fmt::format("#version 300 es\n#define VARYING {}\n#define MAX_JOINTS {}\n#define MAX_POINT_LIGHTS {}\n",
                    varying, Mesh::kMaxJoints, kMaxPointLights);
    // Features that are off are defined as 0 rather than left out, because the shaders also use
    // the names as numbers, as in BLENDED == 1 and float(SOFT_SHADOWS), and GLSL ES rejects
    // undefined names in a condition. For kLit | kTextured, 16 + 1024 = 1040, bits 4 and 10 give 1
    // and the others 0. A new feature needs its name at the place of its bit, or every later macro
    // follows the wrong one.
    for (int bit = 0; bit < Count(kFeatureNames); ++bit) {
        text += fmt::format("#define {} {}\n", kFeatureNames[bit], features >> bit & 1);
    }
    return text + kCommon;
}

}  // namespace

std::string VertexSource(unsigned features) { return Preamble(features, "out") + kVertex; }

// The order matters: the head declares the uniforms that Shade reads, and Shade has to be defined
// before the main that calls it. A custom source is inserted as it stands, so it can also declare
// uniforms of its own, which Program then sets by name.
std::string FragmentSource(unsigned features, const std::string& custom) {
    return Preamble(features, "in") + kFragmentHead + (custom.empty() ? kPlainShade : custom) + kFragment;
}

}  // namespace engine::gpu
