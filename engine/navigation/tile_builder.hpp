#pragma once

#include "engine/navigation/walk_file.hpp"

struct rcHeightfieldLayer;

/// The steps from a tile's cells to its polygons, shared by the bake and by carving. Private to this folder.
namespace engine::TileBuilder {

/// Where a tile lies.
struct Place {
    int column = 0;
    int row = 0;
    int floor = 0;
};

/// Cells keep 0 for "not walkable", so their area is the named area's index plus this.
inline constexpr int kFirstCellArea = 1;

std::string PackCells(const rcHeightfieldLayer& layer, Place place);
Place PlaceOf(const std::string& cells);
/// Empty when nothing walkable is left. Throws when the tile is too intricate.
std::string Polygons(const std::string& cells, const WalkSettings& settings, std::span<const WalkBlock> holes = {});

}  // namespace engine::TileBuilder
