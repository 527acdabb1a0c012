#pragma once

#include "engine/engine.hpp"

namespace Game::Character {

/// A point in cylindrical coordinates about the z axis; `phi` is in radians.
struct CPoint {
    engine::Vec3 ToVector3() const { return {r * std::cos(phi), r * std::sin(phi), z}; }
    CPoint decreaseR(float progress) const { return {r * (1 - progress), phi, z}; }

    float r = 0;
    float phi = 0;
    float z = 0;
};

/// Builds the spiral of a thrown rope along the z axis: widest at the hand, and straight beyond `maxL`.
class RopePointsMaker {
public:
    RopePointsMaker(float phiSpeed, float maxR, float maxL, float dz)
        : phiSpeed(phiSpeed), maxR(maxR), maxL(maxL), dz(dz) {}

    std::vector<engine::Vec3> CreateCurve(float distance);
    /// The last curve, pulled straight by a share of 0..1.
    std::vector<engine::Vec3> straighteningPoints(float progress) const;

private:
    /// Radians from one point to the next.
    float phiSpeed;
    float maxR;
    float maxL;
    /// Metres from one point to the next.
    float dz;
    std::vector<CPoint> spiral;
};

}  // namespace Game::Character
