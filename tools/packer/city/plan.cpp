/*
 * Tells the engine which members of the plan's structs content can set, and by which names.
 * ReadRecord refuses a field that is not listed, so a new member in plan.hpp needs its name added
 * here as well before a plan can use it.
 */
#include "tools/packer/city/plan.hpp"

namespace packer::city {

DESCRIBE(Span) { FIELDS(low, high); }
DESCRIBE(StreetLine) { FIELDS(at, median); }
DESCRIBE(StreetPlan) {
    FIELDS(avenues, streets, blocks, lanes, laneWidth, pavementWidth, junctionSpeed, pavementLanes);
}
DESCRIBE(Facade) { FIELDS(bay, storey, windowWidth, windowHeight, glass); }
// Serves the steps of a shore and the bands of the sea alike, so a band may give a height too.
DESCRIBE(ShoreStep) { FIELDS(out, height, color); }
DESCRIBE(Shore) { FIELDS(land, roughness, steps); }
DESCRIBE(CoastPoint) { FIELDS(x, z, shore); }
DESCRIBE(Sea) { FIELDS(level, bed, bands); }
DESCRIBE(StreetColors) { FIELDS(asphalt, kerb, pavement, marking, centerLine, median); }
DESCRIBE(Cover) { FIELDS(color, finish); }
DESCRIBE(KerbItem) { FIELDS(piece, at, chance); }

DESCRIBE(District) {
    FIELDS(layout, storeys, frontage, ground, walls, trims, roofs, facades, groundFacade, fronts, upperFronts, gables,
           tiles);
    FIELDS(clutter, crowns, yard, streetTree);
}

DESCRIBE(Plan) {
    FIELDS(seed, streets, pieceFiles, materials, limit, sectorSize, detailDistance, colors, covers, facades, districts);
    FIELDS(kerbItems, medianTree, outskirts, trafficLights, shores, coast, sea);
}

}  // namespace packer::city
