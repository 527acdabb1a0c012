/*
 * Draws routes in three ways: as a plain line, as a flat ribbon mesh, and as a line along the walk
 * map that follows its parent. The ribbon puts two vertices beside each position, joins
 * neighbouring pairs with two triangles and hands the mesh the whole arrays. A shorter route
 * leaves those arrays at their size, so the unused tails are blanked on each rebuild. The walking
 * line instead asks its path agent for new corners at each step until the target is near.
 */
#include "game/ui/gps/gps_renderers.hpp"

#include "engine/effects/ribbons.hpp"
#include "engine/navigation/path_agent.hpp"
#include "engine/render/mesh_view.hpp"
#include "game/foundation/localization/localization_manager.hpp"
#include "game/missions/panels/task_panel_manager.hpp"

using namespace engine;

namespace Game::UI {
namespace {

// Room for 60 points: 2 x 60 vertices, and 6 x 60 - 6 indices for the 59 stretches between them.
constexpr int kStartVertices = 120;
constexpr int kStartIndices = 354;
constexpr int kSpareVertices = 20;
constexpr int kSpareIndices = 48;
const Vec3 kLift{0, 2, 0};

}  // namespace

DESCRIBE(SimpleGPSRenderer) {
    STATE(lineRenderer);
    METHODS(SetPositions);
}

void SimpleGPSRenderer::OnCreate() { lineRenderer = Host().Find<Line>(); }

void SimpleGPSRenderer::SetPositions(const std::vector<Vec3>& points) {
    if (lineRenderer) lineRenderer->Points = points;
}

DESCRIBE(AdvancedGPSRenderer) {
    FIELDS(Width, Y, Color, Material);
    STATE(meshRenderer, oldVertexCount, positions, verticesArray, trianglesArray);
    METHODS(SetPositions);
}

// Defined here, where Mesh is a complete type, because the header only declares it and unique_ptr
// must be able to delete it.
AdvancedGPSRenderer::AdvancedGPSRenderer() = default;
AdvancedGPSRenderer::~AdvancedGPSRenderer() = default;

void AdvancedGPSRenderer::OnStart() {
    meshRenderer = Host().FindOrAdd<MeshView>();
    if (Material) {
        meshRenderer->SetMaterial(Material);
        meshRenderer->OwnMaterial().Color = Color;
    }
    meshRenderer->CastShadows = false;
    mesh = std::make_unique<Mesh>();
    meshRenderer->Mesh = mesh.get();
    // Vertices hold world positions, so the host goes to the origin and adds no offset.
    Host().SetPosition({});
    verticesArray.assign(kStartVertices, nullVector);
    trianglesArray.assign(kStartIndices, 0);
}

void AdvancedGPSRenderer::SetPositions(const std::vector<Vec3>& points) {
    if (!mesh) OnStart();
    if (points.empty()) {
        meshRenderer->SetEnabled(false);
        return;
    }
    if (points.size() < 2) {
        Log::Error("Less than two positions");
        return;
    }
    meshRenderer->SetEnabled(true);
    positions = points;
    Rebuild(Count(points));
}

// The mesh takes vertices and triangles together, so neither order can leave an index past the vertices.
void AdvancedGPSRenderer::Rebuild(int count) {
    FillVertices(positions);
    FillTriangles(count);
    MeshData data;
    data.positions = verticesArray;
    data.uvs.assign(verticesArray.size(), Vec2());
    data.indices = trianglesArray;
    data.ComputeNormals();
    mesh->SetData(std::move(data));
    oldVertexCount = count;
}

void AdvancedGPSRenderer::FillVertices(const std::vector<Vec3>& points) {
    const int n = Count(points);
    if (Count(verticesArray) < 2 * n) verticesArray.resize(2 * n + kSpareVertices);
    const float half = Width * 0.5f;
    const auto level = [this](Vec3 point) { return Vec3(point.x, Y, point.z); };
    for (int i = 0; i < n; ++i) {
        const Vec3& p = points[i];
        Vec3 first, second;
        if (i == 0) {
            const Vec3 d = GetDirOfOffset(points[0], points[1]) * half;
            first = p + d, second = p - d;
        } else if (i == n - 1) {
            const Vec3 d = GetDirOfOffset(points[i], points[i - 1]) * half;
            first = p - d, second = p + d;
        } else {
            const Vec3 d = GetDirOfOffset(points[i - 1], p, points[i + 1]) * half;
            // The bisector points to the outside of the corner, which may be either edge, so its
            // sign is matched to the perpendicular of the segment before. That keeps the first
            // vertex of each pair on the same edge; otherwise the ribbon would cross itself at
            // some turns.
            float side = IsRightTurn(d, GetDirOfOffset(points[i - 1], p)) ? -1.0f : 1.0f;
            // With the first two points equal that segment has no direction, and the offset comes
            // from the next one, so the sign is fixed as for a straight run.
            if (i == 1 && points[0] == points[1]) side = -1;
            first = p - d * side, second = p + d * side;
        }
        verticesArray[2 * i] = level(first);
        verticesArray[2 * i + 1] = level(second);
    }
    std::fill(verticesArray.begin() + 2 * n, verticesArray.end(), nullVector);
}

void AdvancedGPSRenderer::FillTriangles(int n) {
    const int used = 6 * n - 6;
    if (Count(trianglesArray) < used) trianglesArray.resize(6 * n + kSpareIndices);
    for (int k = 0; k + 1 < n; ++k) {
        // Stretch k uses vertices 2k to 2k + 3: for k = 1 the triangles are 5, 3, 2 and 5, 2, 4.
        const auto at = [k](int offset) { return static_cast<std::uint32_t>(2 * k + offset); };
        const std::array<std::uint32_t, 6> pair{at(3), at(1), at(0), at(3), at(0), at(2)};
        std::copy(pair.begin(), pair.end(), trianglesArray.begin() + 6 * k);
    }
    // Triangles with three equal indices have no area, so the tail draws nothing.
    std::fill(trianglesArray.begin() + used, trianglesArray.end(), 0u);
}

// Crossing the segment with its lifted copy cancels any slope and leaves a horizontal vector: a
// segment along +x gives (0, 0, 1).
Vec3 AdvancedGPSRenderer::GetDirOfOffset(Vec3 a, Vec3 b) { return Normalized(Cross(b - a, (b + kLift) - a)); }

Vec3 AdvancedGPSRenderer::GetDirOfOffset(Vec3 a, Vec3 b, Vec3 c) {
    if (a == b || b == c || a == c) return GetDirOfOffset(a == b ? b : a, a == b ? c : b);
    // Both unit vectors point towards b: for (0, 0, 0), (1, 0, 0), (1, 0, 1) they add to (1, 0,
    // -1), away from the turn. On a straight run they cancel, and the plain perpendicular serves.
    const Vec3 sum = Normalized(b - a) + Normalized(b - c);
    if (LengthSquared(sum) == 0) return GetDirOfOffset(a, b);
    return Normalized(sum);
}

bool AdvancedGPSRenderer::IsRightTurn(Vec3 direction, Vec3 segmentPerpendicular) {
    return Dot(direction, segmentPerpendicular) > 0;
}

DESCRIBE(NavPath) {
    STATE(agent, line, targetPos, isNav);
    METHODS(SetTarget, ClearTarget);
}

void NavPath::OnCreate() {
    agent = Host().Find<PathAgent>();
    line = Host().Find<Line>();
    if (agent) agent->SetEnabled(false);
    if (line) line->SetEnabled(false);
    isNav = false;
}

void NavPath::FollowParent() {
    if (const Ref<Object> parent = Host().Parent()) {
        const Vec3 above = parent->Position();
        Host().SetPosition({above.x, Host().Position().y, above.z});
    }
}

void NavPath::SetTarget(Vec3 ts) {
    if (agent) agent->SetEnabled(false);
    FollowParent();
    targetPos = ts;
    if (line) line->SetEnabled(true);
    if (agent) agent->SetEnabled(true);
    isNav = true;
    GlobalComponent::Qwest::TaskPanelManager::Instance()->ShowTaskText(Spoken("跟随指示", "Follow the arrow"));
}

void NavPath::OnStep() {
    if (!isNav) return;
    FollowParent();
    if (agent && agent->OnMap()) {
        agent->SetDestination(targetPos);
        if (line) line->Points = agent->Corners();
    }
    // Height counts too: 3 m across and 4 m up is exactly 5, which is not yet an arrival.
    if (Distance(Host().Position(), targetPos) < kArrivalDistance) {
        Log::Info("到达目的地");
        ClearTarget();
    }
}

void NavPath::ClearTarget() {
    isNav = false;
    if (line) line->SetEnabled(false);
    if (agent) agent->SetEnabled(false);
}

}  // namespace Game::UI
