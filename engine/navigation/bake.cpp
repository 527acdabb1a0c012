/*
 * Turns triangles and solid boxes into the tiles of a walk map. `WalkMapBaker` only gathers
 * geometry; its `Bake` hands itself to a short-lived `TileBaker`, which sorts pointers to that
 * geometry into squares, bakes the squares on several threads and joins their tiles into one file.
 * Within a square the geometry becomes a heightfield, then open space, then one layer per floor,
 * and finally polygons. The pointers lead into the baker's own vectors, so it must not change
 * while a bake runs.
 */
#include "engine/navigation/bake.hpp"

#include <Recast.h>

#include <array>
#include <future>
#include <map>

#include "engine/core/lists.hpp"
#include "engine/core/log.hpp"
#include "engine/navigation/tile_builder.hpp"

namespace engine {
namespace {

constexpr int kBakeThreads = 4;

/// The four corners of a box at this height above its centre.
std::array<Vec3, 4> Ring(const WalkBlock& box, float height) {
    const Quat turn = AboutAxis(kUp, box.yaw);
    const auto corner = [&](float x, float z) {
        return box.center + turn * Vec3(x * box.size.x / 2, height, z * box.size.z / 2);
    };
    return {corner(-1, -1), corner(-1, 1), corner(1, 1), corner(1, -1)};
}

Bounds BoundsOf(std::span<const Vec3> points) {
    Bounds bounds;
    for (const Vec3& point : points) bounds.Include(point);
    return bounds;
}

// Turns a failed Recast call into an exception. Thrown on a worker, it waits in that worker's
// future until `get` throws it again in `Bake`.
void Require(bool done) {
    if (!done) throw Error("the geometry of the walk map is too intricate");
}

}  // namespace

/// Sorts a baker's geometry into the squares of the map and bakes them one by one.
class TileBaker {
public:
    explicit TileBaker(const WalkMapBaker& source) : source_(source), settings_(source.settings_) {
        // The world's bounds must be complete before anything is sorted, because `ForSquares`
        // counts squares from `world_.min`. Boxes need no pass of their own here: `AddBox` adds
        // their faces as triangles too.
        for (const auto& triangle : source.triangles_) world_.Include(BoundsOf(triangle.corners));
        world_.min.y -= 1;
        world_.max.y += settings_.walkerHeight;
        for (const auto& triangle : source.triangles_) {
            ForSquares(BoundsOf(triangle.corners), [&](Square& square) { square.triangles.push_back(&triangle); });
        }
        for (const WalkBlock& solid : source.solids_) {
            ForSquares(BoundsOf(Ring(solid, 0)), [&](Square& square) { square.solids.push_back(&solid); });
        }
    }

    WalkFile Bake() {
        std::vector<std::future<void>> workers;
        workers.reserve(kBakeThreads);
        for (int worker = 0; worker < kBakeThreads; ++worker) {
            // Each worker walks the whole map but bakes only its share: with four workers, worker
            // 1 takes squares 1, 5, 9 and so on. No square has two writers and the map itself does
            // not change, so no lock is needed.
            workers.push_back(std::async(std::launch::async, [this, worker] {
                int turn = 0;
                for (auto& [at, square] : squares_) {
                    if (turn++ % kBakeThreads == worker) BakeSquare(at.first, at.second, square);
                }
            }));
        }
        for (auto& worker : workers) worker.get();

        WalkFile file{settings_, world_.min, source_.areaNames_, source_.areaCosts_};
        // Tiles are collected in the order of the map's keys after all workers are done, so the
        // file does not depend on which thread finished first.
        for (const auto& [at, square] : squares_)
            file.tiles.insert(file.tiles.end(), square.floors.begin(), square.floors.end());
        return file;
    }

private:
    struct Square {
        std::vector<const WalkMapBaker::Triangle*> triangles;
        std::vector<const WalkBlock*> solids;
        std::vector<WalkTile> floors;
    };

    // Rounded up, so that the mesh never keeps less distance from a wall than the walker's radius.
    // The default settings give a radius of 1 cell, a height of 20, a step of 5 and a rim of 4
    // cells, or 1.6 metres.
    int RadiusCells() const { return CeilToInt(settings_.walkerRadius / settings_.cellSize); }
    int HeightCells() const { return RoundToInt(settings_.walkerHeight / settings_.cellHeight); }
    int StepCells() const { return RoundToInt(settings_.stepHeight / settings_.cellHeight); }
    /// A square is baked with a rim of its neighbours, so that both sides of a seam agree.
    int RimCells() const { return RadiusCells() + 3; }
    float Rim() const { return RimCells() * settings_.cellSize; }
    float SquareSize() const { return WalkFile::kTileCells * settings_.cellSize; }

    // Visits the squares whose area, rim included, the bounds touch, and creates those that are
    // new. Height plays no part. Near the world's low edge the rim reaches below zero, hence the
    // clamp: no square has a negative index.
    template <class Visit>
    void ForSquares(const Bounds& bounds, Visit visit) {
        const Vec3 low = glm::max((bounds.min - Rim() - world_.min) / SquareSize(), kZero);
        const Vec3 high = (bounds.max + Rim() - world_.min) / SquareSize();
        for (int row = FloorToInt(low.z); row <= FloorToInt(high.z); ++row) {
            for (int column = FloorToInt(low.x); column <= FloorToInt(high.x); ++column) visit(squares_[{column, row}]);
        }
    }

    void Rasterize(rcContext& context, const Square& square, rcHeightfield& field) const {
        const float flattest = std::cos(Radians(settings_.steepestDegrees));
        for (const auto* triangle : square.triangles) {
            const auto& [a, b, c] = triangle->corners;
            // The normal's height is 1 for level ground and 0 for a wall; at 45 degrees the limit
            // is about 0.71. Steep triangles are rasterized all the same, as unwalkable surface,
            // so that they still block the way.
            const bool walkable = std::abs(Normalized(Cross(b - a, c - a)).y) > flattest;
            const int area = walkable ? triangle->area + TileBuilder::kFirstCellArea : RC_NULL_AREA;
            Require(rcRasterizeTriangle(&context, &a.x, &b.x, &c.x, area, field, StepCells()));
        }
        // The order matters: the first filter makes low obstacles walkable again, and could undo
        // the verdict of the ledge filter if it ran after it.
        rcFilterLowHangingWalkableObstacles(&context, StepCells(), field);
        rcFilterLedgeSpans(&context, HeightCells(), StepCells(), field);
        rcFilterWalkableLowHeightSpans(&context, HeightCells(), field);
    }

    void BakeSquare(int column, int row, Square& square) const {
        const int cells = WalkFile::kTileCells + 2 * RimCells();
        const Vec3 low = world_.min + Vec3(column, 0, row) * SquareSize() - Flat(Vec3(Rim()));
        const Vec3 high = WithY(low + cells * settings_.cellSize, world_.max.y);

        rcContext context(false);
        rcHeightfield field;
        Require(rcCreateHeightfield(&context, field, cells, cells, &low.x, &high.x, settings_.cellSize,
                                    settings_.cellHeight));
        Rasterize(context, square, field);

        rcCompactHeightfield open;
        Require(rcBuildCompactHeightfield(&context, HeightCells(), StepCells(), field, open));
        // The faces alone leave a box hollow, and under a high top the ground inside would count
        // as walkable. The marked range is lowered by a step: a box from 0 to 2 metres with a step
        // of 0.5 blocks -0.5 to 1.5, which covers the ground at 0 and spares the top at 2.
        for (const WalkBlock* solid : square.solids) {
            const float bottom = solid->center.y - solid->size.y / 2 - settings_.stepHeight;
            const float top = solid->center.y + solid->size.y / 2 - settings_.stepHeight;
            rcMarkConvexPolyArea(&context, &Ring(*solid, 0)[0].x, 4, bottom, top, RC_NULL_AREA, open);
        }
        // Comes after the solids are marked, so that the walker's radius is kept from them as
        // well. Erosion also eats inwards from the field's outer edge, which the rim absorbs
        // because it is wider than the radius.
        Require(rcErodeWalkableArea(&context, RadiusCells(), open));

        rcHeightfieldLayerSet layers;
        Require(rcBuildHeightfieldLayers(&context, open, RimCells(), HeightCells(), layers));
        for (int floor = 0; floor < layers.nlayers; ++floor) {
            WalkTile tile{TileBuilder::PackCells(layers.layers[floor], {column, row, floor})};
            tile.polygons = TileBuilder::Polygons(tile.cells, settings_);
            if (!tile.polygons.empty()) square.floors.push_back(std::move(tile));
        }
    }

    const WalkMapBaker& source_;
    const WalkSettings& settings_;
    Bounds world_;
    std::map<std::pair<int, int>, Square> squares_;
};

// The cost counts only when the name is new; a known name keeps the cost it was first given.
int WalkMapBaker::Area(const std::string& name, float cost) {
    if (Contains(areaNames_, name)) return IndexOf(areaNames_, name);
    if (Count(areaNames_) == WalkFile::kMaxAreas) throw Error("a walk map has at most {} areas", WalkFile::kMaxAreas);
    areaNames_.push_back(name);
    areaCosts_.push_back(cost);
    return Count(areaNames_) - 1;
}

void WalkMapBaker::AddTriangle(Vec3 a, Vec3 b, Vec3 c, int area) { triangles_.push_back({{a, b, c}, area}); }

// The corners must follow one another around the edge, since the quad is split along the line from
// `a` to `c`.
void WalkMapBaker::AddQuad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, int area) {
    AddTriangle(a, b, c, area);
    AddTriangle(a, c, d, area);
}

void WalkMapBaker::AddBox(const WalkBlock& box) {
    const auto bottom = Ring(box, -box.size.y / 2);
    const auto top = Ring(box, box.size.y / 2);
    AddQuad(top[0], top[1], top[2], top[3]);
    for (int side = 0; side < 4; ++side) AddQuad(bottom[side], bottom[(side + 1) % 4], top[(side + 1) % 4], top[side]);
    solids_.push_back(box);
}

std::string WalkMapBaker::Bake() const {
    if (triangles_.empty()) throw Error("a walk map needs some ground");
    return TileBaker(*this).Bake().Write();
}

}  // namespace engine
