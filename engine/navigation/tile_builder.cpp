/*
 * Packs a tile's grid of cells into bytes and turns those bytes into polygon data that Detour can
 * load. PackCells writes the tile's place into a header ahead of the cells, so PlaceOf can read it
 * back without unpacking. Polygons unpacks the cells, carves the holes out of that copy, and then
 * runs regions, contours and mesh in that order, since each step reads the result of the one
 * before. RunLengthCoder serves both directions. A library step that fails becomes a thrown Error
 * through Require.
 */
#include "engine/navigation/tile_builder.hpp"

#include <DetourNavMeshBuilder.h>
#include <DetourTileCacheBuilder.h>
#include <Recast.h>

#include <cstring>
#include <memory>

#include "engine/core/log.hpp"

namespace engine::TileBuilder {
namespace {

/// How far an outline may stray from the cells, in cells.
constexpr float kOutlineError = 1.1f;

/// Pairs of a count and a byte: a city's cells are mostly long runs.
class RunLengthCoder final : public dtTileCacheCompressor {
public:
    // The worst case is a layer where no two neighbours are equal: each byte then becomes a pair.
    // The compress method ignores the room it is given and relies on this bound.
    int maxCompressedSize(int size) override { return 2 * size; }

    dtStatus compress(const unsigned char* plain, int size, unsigned char* packed, int, int* packedSize) override {
        *packedSize = 0;
        for (int at = 0; at < size;) {
            // The count must fit in one byte, so longer runs are split: 300 equal bytes become the
            // pairs (255, v) and (45, v).
            int run = 1;
            while (run < 255 && at + run < size && plain[at + run] == plain[at]) ++run;
            packed[(*packedSize)++] = run;
            packed[(*packedSize)++] = plain[at];
            at += run;
        }
        return DT_SUCCESS;
    }

    dtStatus decompress(const unsigned char* packed, int packedSize, unsigned char* plain, int room,
                        int* size) override {
        *size = 0;
        for (int at = 0; at + 1 < packedSize; at += 2) {
            // Checked before the write, so damaged counts cannot run past the caller's buffer.
            if (*size + packed[at] > room) return DT_FAILURE;
            std::memset(plain + *size, packed[at + 1], packed[at]);
            *size += packed[at];
        }
        return DT_SUCCESS;
    }
};

void Require(dtStatus status) {
    if (dtStatusFailed(status)) throw Error("a tile of the walk map is too intricate");
}

// Copies a buffer that Detour allocated and gives it back. The caller must not use the pointer
// afterwards.
std::string Adopt(unsigned char* data, int size) {
    std::string bytes(reinterpret_cast<const char*>(data), size);
    dtFree(data);
    return bytes;
}

// Ties a tile cache part to its release function. The deleter keeps a reference to the allocator,
// so the allocator must outlive the returned pointer.
template <class T>
auto Owned(T* part, dtTileCacheAlloc& memory, void (*release)(dtTileCacheAlloc*, T*)) {
    const auto deleter = [&memory, release](T* owned) { release(&memory, owned); };
    return std::unique_ptr<T, decltype(deleter)>(part, deleter);
}

/// Takes away the cells on which a walker would touch the hole's box.
void Carve(dtTileCacheLayer& layer, const WalkSettings& settings, const WalkBlock& hole) {
    const dtTileCacheLayerHeader& header = *layer.header;
    // Turning the cell into the box's own frame lets the test below compare plain axes, whatever
    // the yaw.
    const Quat toLocal = Inverse(AboutAxis(kUp, hole.yaw));
    const Vec3 half = hole.size * 0.5f;
    for (int cell = 0; cell < header.width * header.height; ++cell) {
        const int row = cell / header.width;
        // The middle of the cell at its floor height. With a width of 64, cell 130 is column 2 of
        // row 2, so its middle lies 2.5 cells from the corner along both axes.
        const Vec3 feet{header.bmin[0] + (cell % header.width + 0.5f) * settings.cellSize,
                        header.bmin[1] + layer.heights[cell] * settings.cellHeight,
                        header.bmin[2] + (static_cast<float>(row) + 0.5f) * settings.cellSize};
        const Vec3 local = toLocal * (feet - hole.center);
        // The sides grow by the walker's radius because a cell stands for the walker's centre. In
        // height, the feet must be below the top (plus one cell) and the head above the bottom. A
        // box 2 high, centred 3 above the floor, spares a walker 1.8 high: its head is at -1.2 and
        // the bottom at -1.
        const bool touches = std::abs(local.x) < half.x + settings.walkerRadius &&
                             std::abs(local.z) < half.z + settings.walkerRadius &&
                             local.y < half.y + settings.cellHeight && local.y + settings.walkerHeight > -half.y;
        if (touches) layer.areas[cell] = DT_TILECACHE_NULL_AREA;
    }
}

std::string Serialize(dtTileCachePolyMesh& mesh, const dtTileCacheLayerHeader& header, const WalkSettings& settings) {
    // Undoes the shift that keeps 0 free in the cells: cell area 3 becomes area 2 with flag 4.
    // That flag is the bit that WalkMesh::AreaNamed returns for area 2, so filters can select
    // polygons by it.
    for (int polygon = 0; polygon < mesh.npolys; ++polygon) {
        mesh.areas[polygon] -= kFirstCellArea;
        mesh.flags[polygon] = 1 << mesh.areas[polygon];
    }
    dtNavMeshCreateParams params{};
    params.verts = mesh.verts;
    params.vertCount = mesh.nverts;
    params.polys = mesh.polys;
    params.polyAreas = mesh.areas;
    params.polyFlags = mesh.flags;
    params.polyCount = mesh.npolys;
    params.nvp = mesh.nvp;
    params.walkableHeight = settings.walkerHeight;
    params.walkableRadius = settings.walkerRadius;
    params.walkableClimb = settings.stepHeight;
    params.tileX = header.tx;
    params.tileY = header.ty;
    params.tileLayer = header.tlayer;
    params.cs = settings.cellSize;
    params.ch = settings.cellHeight;
    rcVcopy(params.bmin, header.bmin);
    rcVcopy(params.bmax, header.bmax);

    unsigned char* data = nullptr;
    int size = 0;
    // The library answers with a bool here, turned into a status so that it fails the same way as
    // the other steps.
    Require(dtCreateNavMeshData(&params, &data, &size) ? DT_SUCCESS : DT_FAILURE);
    return Adopt(data, size);
}

}  // namespace

std::string PackCells(const rcHeightfieldLayer& layer, Place place) {
    dtTileCacheLayerHeader header;
    // The padding too, so that a bake gives the same bytes every time.
    std::memset(&header, 0, sizeof header);
    header.magic = DT_TILECACHE_MAGIC;
    header.version = DT_TILECACHE_VERSION;
    header.tx = place.column;
    header.ty = place.row;
    header.tlayer = place.floor;
    rcVcopy(header.bmin, layer.bmin);
    rcVcopy(header.bmax, layer.bmax);
    header.width = layer.width;
    header.height = layer.height;

    RunLengthCoder coder;
    unsigned char* data = nullptr;
    int size = 0;
    Require(dtBuildTileCacheLayer(&coder, &header, layer.heights, layer.areas, layer.cons, &data, &size));
    return Adopt(data, size);
}

// Copies the header out because a string's bytes need not be aligned for it. The cells must come
// from PackCells, or at least hold a whole header.
Place PlaceOf(const std::string& cells) {
    dtTileCacheLayerHeader header;
    std::memcpy(&header, cells.data(), sizeof header);
    return {header.tx, header.ty, header.tlayer};
}

std::string Polygons(const std::string& cells, const WalkSettings& settings, std::span<const WalkBlock> holes) {
    // Declared before the parts that it allocates, so it is destroyed after their deleters have
    // run.
    dtTileCacheAlloc memory;
    RunLengthCoder coder;
    // The library asks for bytes that it may write to, and the caller's are const.
    std::vector<unsigned char> packed(cells.begin(), cells.end());
    dtTileCacheLayer* unpacked = nullptr;
    Require(dtDecompressTileCacheLayer(&memory, &coder, packed.data(), static_cast<int>(packed.size()), &unpacked));
    const auto layer = Owned(unpacked, memory, dtFreeTileCacheLayer);
    // Holes must be cut before the regions are built, because regions are grown from the cells
    // that are still walkable.
    for (const WalkBlock& hole : holes) Carve(*layer, settings, hole);

    // The library counts climbs in cell heights: a step of 0.4 with cells 0.2 high gives 2.
    const int stepCells = RoundToInt(settings.stepHeight / settings.cellHeight);
    const auto outlines = Owned(dtAllocTileCacheContourSet(&memory), memory, dtFreeTileCacheContourSet);
    const auto mesh = Owned(dtAllocTileCachePolyMesh(&memory), memory, dtFreeTileCachePolyMesh);
    Require(dtBuildTileCacheRegions(&memory, *layer, stepCells));
    Require(dtBuildTileCacheContours(&memory, *layer, stepCells, kOutlineError, *outlines));
    Require(dtBuildTileCachePolyMesh(&memory, *outlines, *mesh));
    // Detour refuses to build data for a mesh without polygons, so a tile that is carved away
    // entirely is an empty string and no error.
    return mesh->npolys > 0 ? Serialize(*mesh, *layer->header, settings) : std::string();
}

}  // namespace engine::TileBuilder
