#pragma once

#include <span>
#include <string_view>

#include "engine/navigation/bake.hpp"

namespace engine {

/// One floor of one square of the map.
struct WalkTile {
    /// The packed cells, kept so that the polygons can be made again round obstacles.
    std::string cells;
    /// The polygons without any obstacle; empty when there are none.
    std::string polygons;
};

/// What a ".walk" file holds. Private to this folder.
struct WalkFile {
    static constexpr int kTileCells = 64;
    /// An area is a bit of a polygon's 16 flags.
    static constexpr int kMaxAreas = 16;

    /// Throws when the bytes are damaged.
    static WalkFile Read(std::string_view bytes);
    std::string Write() const;

    float TileSize() const { return kTileCells * settings.cellSize; }

    WalkSettings settings;
    Vec3 origin;
    std::vector<std::string> areaNames;
    std::vector<float> areaCosts;
    std::vector<WalkTile> tiles;
};

}  // namespace engine
