#pragma once

#include <optional>

#include "engine/engine.hpp"
#include "engine/navigation/bake.hpp"

namespace engine {

/// One bit for each area of the walk map.
using AreaMask = int;
inline constexpr AreaMask kAllAreas = -1;

/// A place on the walk map.
struct WalkPoint {
    Vec3 position;
    /// The bit of its area.
    AreaMask area = 0;
};

/// A way across the walk map. One that is not complete ends as near to its goal as it can get.
struct WalkPath {
    std::vector<Vec3> corners;
    bool complete = false;
};

/// Makes a baked walk map the scene's own while it is enabled. There is one at a time.
class WalkMap final : public Component {
public:
    static void Describe(Type<WalkMap>& type);

    /// The pack's file, without its ending ".walk".
    std::string File;

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// A box that cuts a hole into the walk map while it is enabled, and takes the hole along when it moves.
class PathObstacle final : public Component {
public:
    static void Describe(Type<PathObstacle>& type);

    Vec3 Center;
    Vec3 Size = kOne;

    /// The upright box that encloses it in the world.
    WalkBlock Block() const;

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// Questions to the scene's walk map. Without one they find nothing.
namespace Navigation {

/// 0 for a name that the map does not have.
AreaMask AreaNamed(std::string_view name);
std::optional<WalkPoint> NearestPoint(Vec3 position, float maxDistance, AreaMask areas = kAllAreas);
/// None when either end is far from the map.
std::optional<WalkPath> FindPath(Vec3 from, Vec3 to, AreaMask areas = kAllAreas);

}  // namespace Navigation
}  // namespace engine
