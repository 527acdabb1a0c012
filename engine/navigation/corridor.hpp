#pragma once

#include <DetourPathCorridor.h>

#include "engine/navigation/walk_mesh.hpp"

namespace engine {

/// The chain of polygons from a walker to its goal. Private to this folder.
class Corridor {
public:
    Corridor();

    /// False when either end is far from the map. It goes far out of its way to keep to the `preferred` areas.
    bool Plan(WalkMesh& mesh, Vec3 from, Vec3 to, AreaMask areas, AreaMask preferred = 0);
    /// Whether the mesh is still the one that it was planned on.
    bool Fits(const WalkMesh& mesh) const { return mesh.Version() == meshVersion_; }
    bool Complete() const { return complete_; }

    Vec3 Position() const;
    /// Slides the start along the surface, as far towards `position` as walls allow. False when that took it onto
    /// polygons off the planned way: the corridor then leads back along its track, and wants planning again.
    bool MoveTo(WalkMesh& mesh, Vec3 position);
    /// The corners ahead; the last is the corridor's end.
    std::vector<Vec3> Corners(WalkMesh& mesh);

private:
    dtPathCorridor polygons_;
    dtQueryFilter filter_;
    int meshVersion_ = 0;
    bool complete_ = false;
};

}  // namespace engine
