/*
 * Owns the run's single walk mesh and answers questions about it. Enabling a `WalkMap` loads the
 * mesh into the shared `world`, enabled obstacles list themselves beside it, and the navigation
 * phase hands their boxes to the mesh as holes. There may be no mesh at any time, so the queries
 * check for one first.
 */
#include "engine/navigation/navigation.hpp"

#include "engine/navigation/corridor.hpp"

namespace engine {
namespace {

/// An obstacle is carved again once it has moved this many metres or turned this many degrees.
constexpr float kRecarveDistance = 0.2f;
constexpr float kRecarveDegrees = 5;

struct CarvedObstacle {
    Ref<PathObstacle> obstacle;
    WalkBlock hole;
};

struct WalkWorld {
    Ref<WalkMap> owner;
    std::unique_ptr<WalkMesh> mesh;
    std::vector<CarvedObstacle> obstacles;
};

PerRun<WalkWorld> world;

bool NearlySame(const WalkBlock& a, const WalkBlock& b) {
    return Distance(a.center, b.center) < kRecarveDistance && Distance(a.size, b.size) < kRecarveDistance &&
           std::abs(AngleDifference(a.yaw, b.yaw)) < kRecarveDegrees;
}

void CarveObstacles() {
    if (!world->mesh) return;
    std::vector<WalkBlock> holes;
    for (auto& [obstacle, hole] : world->obstacles) {
        // Compares with the hole last carved, not with the last frame, so slow movement adds up:
        // at 0.15 metres a frame the first frame changes nothing and the second, at 0.3, moves the
        // hole.
        if (const WalkBlock now = obstacle->Block(); !NearlySame(now, hole)) hole = now;
        holes.push_back(hole);
    }
    Guarded(world->owner.Get(), [&] { world->mesh->SetHoles(std::move(holes)); });
}

const PhaseWork carving(Phase::Navigation, "carve obstacles", CarveObstacles, -1);

}  // namespace

WalkMesh* WalkMesh::Current() { return world->mesh.get(); }

DESCRIBE(WalkMap) {
    FIELDS(File);
    // Ahead of whoever asks for an area or a path when created.
    type.RunOrder(-1000);
}

void WalkMap::OnEnable() {
    // The new mesh is read in full before it replaces the old one, so a failed read leaves the
    // previous map and its owner in place.
    world->mesh = std::make_unique<WalkMesh>(WalkFile::Read(Pack::Read(File + ".walk")));
    world->owner = this;
}

void WalkMap::OnDisable() {
    // If another map was enabled in the meantime, the mesh is that one's and must stay.
    if (world->owner.Get() == this) world->mesh.reset();
}

DESCRIBE(PathObstacle) { FIELDS(Center, Size); }

WalkBlock PathObstacle::Block() const {
    const float yaw = Host().Euler().y;
    // What is left of the rotation once the yaw is taken off. Only this part swells the box; the
    // yaw is passed on as it is. At scale 1, a box of 2 by 1 by 1 rolled a quarter turn about z
    // becomes 1 by 2 by 1.
    const Quat tilt = Inverse(AboutAxis(kUp, yaw)) * Host().Rotation();
    const Bounds upright = Bounds::Around(kZero, Size).Transformed(Compose(kZero, tilt, Host().Scale()));
    return {Host().PointToWorld(Center), upright.Size(), yaw};
}

void PathObstacle::OnEnable() { world->obstacles.push_back({this, Block()}); }

void PathObstacle::OnDisable() {
    std::erase_if(world->obstacles, [this](const CarvedObstacle& carved) { return carved.obstacle.Get() == this; });
}

namespace Navigation {

AreaMask AreaNamed(std::string_view name) { return world->mesh ? world->mesh->AreaNamed(name) : 0; }

std::optional<WalkPoint> NearestPoint(Vec3 position, float maxDistance, AreaMask areas) {
    if (!world->mesh) return std::nullopt;
    const auto spot = world->mesh->Nearest(position, maxDistance, areas);
    if (!spot) return std::nullopt;
    return WalkPoint{spot->position, world->mesh->AreaOf(spot->polygon)};
}

std::optional<WalkPath> FindPath(Vec3 from, Vec3 to, AreaMask areas) {
    Corridor corridor;
    if (!world->mesh || !corridor.Plan(*world->mesh, from, to, areas)) return std::nullopt;
    WalkPath path{corridor.Corners(*world->mesh), corridor.Complete()};
    path.corners.insert(path.corners.begin(), corridor.Position());
    return path;
}

}  // namespace Navigation
}  // namespace engine
