/*
 * Converts colours between the sRGB curve and linear light, leaving alpha as it is.
 */
#include "engine/render/gltf_space.hpp"

namespace engine::GltfSpace {
namespace {

// The straight part near black ends where Encode's does: 0.04045 / 12.92 is about 0.0031308.
float Decode(float shown) { return shown <= 0.04045f ? shown / 12.92f : std::pow((shown + 0.055f) / 1.055f, 2.4f); }

float Encode(float linear) {
    return linear <= 0.0031308f ? linear * 12.92f : 1.055f * std::pow(linear, 1 / 2.4f) - 0.055f;
}

}  // namespace

Vec4 ToLinear(Color shown) { return {Decode(shown.r), Decode(shown.g), Decode(shown.b), shown.a}; }

Color FromLinear(Vec4 linear) { return {Encode(linear.r), Encode(linear.g), Encode(linear.b), linear.a}; }

}  // namespace engine::GltfSpace
