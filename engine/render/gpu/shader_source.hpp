#pragma once

#include <string>

namespace engine::gpu {

/// What a variant of the one shader does. A software renderer pays for every line on every pixel, so each draw gets
/// a variant with no more than it needs.
namespace Feature {

enum : unsigned {
    /// Vertices are moved by an instance's placement.
    kPlaced = 1 << 0,
    /// Vertices are moved by one, two or four joints.
    kOneJoint = 1 << 1,
    kTwoJoints = 1 << 2,
    kFourJoints = 1 << 3,
    kLit = 1 << 4,
    kGlossy = 1 << 5,
    kPointLit = 1 << 6,
    kShadowed = 1 << 7,
    kSoftShadows = 1 << 8,
    kFogged = 1 << 9,
    kTextured = 1 << 10,
    kCutOut = 1 << 11,
    kBlended = 1 << 12,
    kAdditive = 1 << 13,
    kWater = 1 << 14,
    kRippled = 1 << 15,
    kSky = 1 << 16,
    kDepthOnly = 1 << 17,
    /// The material has a shader of its own, whose result is lit afterwards.
    kOwnPaint = 1 << 18,
};

}  // namespace Feature

std::string VertexSource(unsigned features);
/// `custom` is the source of a material's shader, or empty.
std::string FragmentSource(unsigned features, const std::string& custom);

}  // namespace engine::gpu
