#pragma once

#include "tools/packer/city/island.hpp"

namespace packer::city {

/// Metres by which the ledge round the top of a mass rises above it. A pitched roof sits on that.
inline constexpr float kLedgeAbove = 0.3f;

/// One upright body of a building, standing on its site.
struct Mass {
    engine::Vec2 size;
    float height = 0;
    /// Metres cut off each corner.
    float corner = 0;
    /// Above 0, it is round with this many sides.
    int sides = 0;
    Facade facade;
    engine::Color wall;
    engine::Color trim;
    /// None for a mass that another one covers.
    std::optional<engine::Color> roof;
};

/// The windows across a wall of this width.
float BayCount(const Facade& facade, float width);
/// Walls with windows, a ledge round the top, the roof and a collider.
void BuildMass(const Site& site, const Mass& mass);
/// A pitched roof whose ridge runs along x.
void BuildGable(const Site& site, engine::Vec3 size, engine::Color wall, engine::Color roof);

}  // namespace packer::city
