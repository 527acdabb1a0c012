/*
 * Loads a walk map into a Detour mesh and keeps its tiles in step with the holes cut by obstacles.
 * The constructor adds the stored polygons of each tile and indexes the tiles by square. SetHoles
 * compares the old holes with the new ones and rebuilds just the squares under those that differ.
 * Loading and changing both draw a number from one shared counter, so a remembered version that no
 * longer matches means that the mesh is another or has changed.
 */
#include "engine/navigation/walk_mesh.hpp"

#include <DetourAlloc.h>

#include <set>

#include "engine/navigation/tile_builder.hpp"

namespace engine {
namespace {

/// A polygon's 32-bit name leaves this many bits for its tile and its place in the tile.
constexpr int kPolygonNameBits = 22;
constexpr unsigned kMaxTilePolygons = 1024;
/// Enough for a search across a whole city.
constexpr int kSearchNodes = 16384;

PerRun<int> lastVersion;

}  // namespace

WalkMesh::WalkMesh(WalkFile file) : file_(std::move(file)), version_(++*lastVersion) {
    // Detour sizes its tile numbers in whole bits, hence the power of two. The bits left over go
    // to polygons: 600 tiles round up to 1024 and leave 4096, capped at 1024, while 10000 round up
    // to 16384 and leave 256. A map without tiles counts as 1, which keeps the division valid.
    const unsigned tiles = std::bit_ceil(static_cast<unsigned>(file_.tiles.size()));
    const dtNavMeshParams params{
        .orig = {file_.origin.x, file_.origin.y, file_.origin.z},
        .tileWidth = file_.TileSize(),
        .tileHeight = file_.TileSize(),
        .maxTiles = static_cast<int>(tiles),
        .maxPolys = static_cast<int>(std::min(kMaxTilePolygons, (1 << kPolygonNameBits) / tiles))};
    if (dtStatusFailed(mesh_.init(&params)) || dtStatusFailed(query_.init(&mesh_, kSearchNodes))) {
        throw Error("the walk map is too large");
    }
    for (const WalkTile& tile : file_.tiles) {
        const TileBuilder::Place place = TileBuilder::PlaceOf(tile.cells);
        // The index points into file_.tiles, so that vector must not change once it is filled.
        tilesBySquare_.emplace(Square{place.column, place.row}, &tile);
        AddTile(tile.polygons);
    }
}

dtQueryFilter WalkMesh::Filter(AreaMask areas, AreaMask preferred) const {
    constexpr float kElsewhereFactor = 8;
    dtQueryFilter filter;
    filter.setIncludeFlags(static_cast<unsigned short>(areas));
    for (int area = 0; area < Count(file_.areaCosts); ++area) {
        // With no preferred areas, costs stay as they are. Otherwise each area outside them costs
        // 8 times as much: at equal base costs, a way through preferred ground wins until it is 8
        // times longer.
        const bool elsewhere = preferred != 0 && (preferred >> area & 1) == 0;
        filter.setAreaCost(area, file_.areaCosts[area] * (elsewhere ? kElsewhereFactor : 1));
    }
    return filter;
}

AreaMask WalkMesh::AreaNamed(std::string_view name) const {
    const int area = IndexOf(file_.areaNames, name);
    // An unknown name gives 0, a mask that selects nothing.
    return area < 0 ? 0 : 1 << area;
}

AreaMask WalkMesh::AreaOf(dtPolyRef polygon) const {
    // Stays 0, meaning no area, when the reference no longer names a polygon.
    unsigned short flags = 0;
    mesh_.getPolyFlags(polygon, &flags);
    return flags;
}

std::optional<WalkMesh::Spot> WalkMesh::Nearest(Vec3 position, float maxDistance, AreaMask areas) const {
    const dtQueryFilter filter = Filter(areas);
    const Vec3 extents(maxDistance);
    Spot spot;
    query_.findNearestPoly(&position.x, &extents.x, &filter, &spot.polygon, &spot.position.x);
    // Detour searches a box, whose corners lie farther off than its sides: with a distance of 6,
    // up to about 10.4. The second test trims this to a sphere. When nothing is found, the polygon
    // stays 0.
    if (!spot.polygon || Distance(position, spot.position) > maxDistance) return std::nullopt;
    return spot;
}

void WalkMesh::SetHoles(std::vector<WalkBlock> holes) {
    if (holes == holes_) return;
    std::set<Square> changed;
    const auto noteMissing = [&](const std::vector<WalkBlock>& these, const std::vector<WalkBlock>& from) {
        for (const WalkBlock& hole : these) {
            if (!Contains(from, hole)) std::ranges::copy(SquaresUnder(hole), std::inserter(changed, changed.end()));
        }
    };
    // Run both ways to catch holes that came and holes that went. A moved hole counts as both, so
    // the squares at its old and its new place are rebuilt.
    noteMissing(holes, holes_);
    noteMissing(holes_, holes);
    // Stored before the loop below, because Rebuild reads the holes from the member.
    holes_ = std::move(holes);
    version_ = ++*lastVersion;
    for (const Square& square : changed) Rebuild(square);
}

std::vector<WalkMesh::Square> WalkMesh::SquaresUnder(const WalkBlock& hole) const {
    // Half the diagonal of the base covers the hole at any yaw, and the margin covers the walker's
    // width. A base of 3 by 4 with a walker radius of 0.5 gives 2.5 + 1 = 3.5.
    const float reach = Length(Flat(hole.size)) / 2 + 2 * file_.settings.walkerRadius;
    const Vec3 low = (hole.center - reach - file_.origin) / file_.TileSize();
    const Vec3 high = (hole.center + reach - file_.origin) / file_.TileSize();
    std::vector<Square> squares;
    for (int row = FloorToInt(low.z); row <= FloorToInt(high.z); ++row) {
        for (int column = FloorToInt(low.x); column <= FloorToInt(high.x); ++column) squares.emplace_back(column, row);
    }
    return squares;
}

void WalkMesh::AddTile(const std::string& polygons) {
    if (polygons.empty()) return;
    auto* data = static_cast<unsigned char*>(dtAlloc(polygons.size(), DT_ALLOC_PERM));
    std::ranges::copy(polygons, data);
    // With this flag the mesh owns the data once the tile is added, and frees it on removal. When
    // adding fails, the data is still ours to free.
    if (dtStatusFailed(mesh_.addTile(data, Count(polygons), DT_TILE_FREE_DATA, 0, nullptr))) {
        dtFree(data);
        throw Error("a tile does not fit the walk map");
    }
}

void WalkMesh::Rebuild(Square square) {
    std::vector<WalkBlock> holes;
    std::ranges::copy_if(holes_, std::back_inserter(holes),
                         [&](const WalkBlock& hole) { return Contains(SquaresUnder(hole), square); });
    // A square can hold several floors, each a tile of its own.
    for (auto [entry, end] = tilesBySquare_.equal_range(square); entry != end; ++entry) {
        const WalkTile& tile = *entry->second;
        // Made before the old tile is removed, so an Error thrown here leaves that tile in place.
        // Without holes, the stored polygons serve as they are.
        const std::string polygons =
            holes.empty() ? tile.polygons : TileBuilder::Polygons(tile.cells, file_.settings, holes);
        // The old tile must go first, since Detour refuses a second one at the same place. A floor
        // that had no polygons has no tile, and the failed removal is ignored.
        mesh_.removeTile(mesh_.getTileRefAt(square.first, square.second, TileBuilder::PlaceOf(tile.cells).floor),
                         nullptr, nullptr);
        AddTile(polygons);
    }
}

}  // namespace engine
