#pragma once

#include "tools/packer/city/pieces.hpp"

/// The steps that build an island from its plan.
namespace packer::city {

/// What each step works with.
struct Works {
    /// Each place has a stream of its own, so that editing one block leaves the others as they were.
    engine::RandomStream RandomAt(engine::Vec2 place) const {
        return engine::RandomStream(plan.seed + 100003 * engine::RoundToInt(place.x) +
                                    101 * engine::RoundToInt(place.y));
    }

    const Plan& plan;
    const StreetGrid& grid;
    const Pieces& pieces;
    Island& island;
};

/// The buildings and yards of one lot.
void BuildLot(const Works& works, const StreetGrid::Lot& lot);
/// Asphalt, markings, medians and traffic lights. Comes after everything that digs pits.
void BuildRoads(const Works& works);
/// Kerbs, pavements, what stands along them, and the ground of the lots. Comes after everything that digs pits.
void BuildPavements(const Works& works);
/// The land outside the ring road, the shore and the sea.
void BuildCoast(const Works& works);

}  // namespace packer::city
