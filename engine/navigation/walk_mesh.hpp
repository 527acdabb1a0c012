#pragma once

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <map>

#include "engine/navigation/navigation.hpp"
#include "engine/navigation/walk_file.hpp"

namespace engine {

/// A loaded walk map with the holes that obstacles have cut. Private to this folder.
class WalkMesh {
public:
    /// A place and the polygon that holds it.
    struct Spot {
        dtPolyRef polygon = 0;
        Vec3 position;
    };

    /// How far from the map a walker or a goal may be, in metres.
    static constexpr float kReach = 6;

    /// The scene's mesh, or none.
    static WalkMesh* Current();

    explicit WalkMesh(WalkFile file);

    /// Differs for each mesh that a run loads, and after each change of its holes.
    int Version() const { return version_; }
    dtNavMeshQuery& Query() { return query_; }
    dtQueryFilter Filter(AreaMask areas, AreaMask preferred = 0) const;
    AreaMask AreaNamed(std::string_view name) const;
    AreaMask AreaOf(dtPolyRef polygon) const;
    std::optional<Spot> Nearest(Vec3 position, float maxDistance, AreaMask areas) const;

    /// Makes these the holes, and builds again only the tiles that this changes.
    void SetHoles(std::vector<WalkBlock> holes);

private:
    using Square = std::pair<int, int>;

    std::vector<Square> SquaresUnder(const WalkBlock& hole) const;
    void AddTile(const std::string& polygons);
    void Rebuild(Square square);

    WalkFile file_;
    std::multimap<Square, const WalkTile*> tilesBySquare_;
    std::vector<WalkBlock> holes_;
    dtNavMesh mesh_;
    dtNavMeshQuery query_;
    int version_;
};

}  // namespace engine
