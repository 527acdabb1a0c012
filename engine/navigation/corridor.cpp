#include "engine/navigation/corridor.hpp"

namespace engine {
namespace {

constexpr int kMaxPolygons = 1024;
constexpr int kMaxCorners = 256;
/// How far ahead a short cut is looked for, in metres.
constexpr float kShortCutRange = 30;

Vec3 ToVec3(const float* point) { return {point[0], point[1], point[2]}; }

}  // namespace

Corridor::Corridor() { polygons_.init(kMaxPolygons); }

bool Corridor::Plan(WalkMesh& mesh, Vec3 from, Vec3 to, AreaMask areas, AreaMask preferred) {
    const auto start = mesh.Nearest(from, WalkMesh::kReach, areas);
    const auto goal = mesh.Nearest(to, WalkMesh::kReach, areas);
    if (!start || !goal) return false;

    filter_ = mesh.Filter(areas, preferred);
    std::array<dtPolyRef, kMaxPolygons - 1> path;
    int count = 0;
    mesh.Query().findPath(start->polygon, goal->polygon, &start->position.x, &goal->position.x, &filter_, path.data(),
                          &count, Count(path));
    if (count == 0) return false;

    Vec3 end = goal->position;
    complete_ = path[count - 1] == goal->polygon;
    if (!complete_) mesh.Query().closestPointOnPoly(path[count - 1], &goal->position.x, &end.x, nullptr);
    polygons_.reset(start->polygon, &start->position.x);
    polygons_.setCorridor(&end.x, path.data(), count);
    meshVersion_ = mesh.Version();
    return true;
}

Vec3 Corridor::Position() const { return ToVec3(polygons_.getPos()); }

bool Corridor::MoveTo(WalkMesh& mesh, Vec3 position) {
    // Moving along the way drops the polygons passed; a step off it adds those it crossed to the front.
    const int before = polygons_.getPathCount();
    polygons_.movePosition(&position.x, &mesh.Query(), &filter_);
    if (polygons_.getPathCount() > before) return false;

    // The search goes from edge to edge, so it leaves needless corners where tiles meet in the open.
    const std::vector<Vec3> corners = Corners(mesh);
    dtQueryFilter sameArea = filter_;
    sameArea.setIncludeFlags(mesh.AreaOf(polygons_.getFirstPoly()));
    if (corners.size() > 1) polygons_.optimizePathVisibility(&corners[1].x, kShortCutRange, &mesh.Query(), &sameArea);
    return true;
}

std::vector<Vec3> Corridor::Corners(WalkMesh& mesh) {
    std::vector<Vec3> corners(kMaxCorners);
    std::array<unsigned char, kMaxCorners> flags;
    std::array<dtPolyRef, kMaxCorners> polygons;
    corners.resize(
        polygons_.findCorners(&corners[0].x, flags.data(), polygons.data(), kMaxCorners, &mesh.Query(), &filter_));
    if (corners.empty()) corners.push_back(ToVec3(polygons_.getTarget()));
    return corners;
}

}  // namespace engine
