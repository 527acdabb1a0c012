#pragma once

#include "engine/engine.hpp"

namespace engine {
class Line;
class Material;
class Mesh;
class MeshView;
class PathAgent;
}  // namespace engine

namespace Game::UI {

/// What draws a GPS route. The positions run from the target end to the player end.
class IGPSRenderer {
public:
    virtual ~IGPSRenderer() = default;
    virtual void SetPositions(const std::vector<engine::Vec3>& positions) = 0;
};

/// Draws the route as a plain line.
class SimpleGPSRenderer final : public engine::Component, public IGPSRenderer {
public:
    static void Describe(engine::Type<SimpleGPSRenderer>& type);

    void SetPositions(const std::vector<engine::Vec3>& positions) override;

    engine::Ref<engine::Line> lineRenderer;

private:
    void OnCreate() override;
};

/// Draws the route as a flat ribbon of fixed width at a fixed height, for the map camera.
class AdvancedGPSRenderer final : public engine::Component, public IGPSRenderer {
public:
    static void Describe(engine::Type<AdvancedGPSRenderer>& type);
    static constexpr int DefaultPathLenght = 60;
    static constexpr float OffsetForPseudoPoint = 1;

    AdvancedGPSRenderer();
    ~AdvancedGPSRenderer() override;

    void SetPositions(const std::vector<engine::Vec3>& positions) override;

    /// Metres across.
    float Width = 10;
    /// The world height of every vertex.
    float Y = -1;
    engine::Color Color{1, 0, 0, 1};
    engine::Ref<engine::Material> Material;

    std::unique_ptr<engine::Mesh> mesh;
    engine::Ref<engine::MeshView> meshRenderer;
    int oldVertexCount = 0;
    std::vector<engine::Vec3> positions;
    std::vector<engine::Vec3> verticesArray;
    std::vector<std::uint32_t> trianglesArray;
    engine::Vec3 nullVector;

    /// The unit horizontal perpendicular of a segment.
    static engine::Vec3 GetDirOfOffset(engine::Vec3 a, engine::Vec3 b);
    /// The bisector of the corner at b.
    static engine::Vec3 GetDirOfOffset(engine::Vec3 a, engine::Vec3 b, engine::Vec3 c);
    static bool IsRightTurn(engine::Vec3 direction, engine::Vec3 segmentPerpendicular);

private:
    void OnStart() override;
    void FillVertices(const std::vector<engine::Vec3>& points);
    void FillTriangles(int count);
    void Rebuild(int count);
};

/// Draws a line along the walk map from its parent's place to a target.
class NavPath final : public engine::Component {
public:
    static void Describe(engine::Type<NavPath>& type);
    /// Metres from the target at which the line goes.
    static constexpr float kArrivalDistance = 5;

    void SetTarget(engine::Vec3 ts);
    void ClearTarget();

    engine::Ref<engine::PathAgent> agent;
    engine::Ref<engine::Line> line;
    engine::Vec3 targetPos;
    bool isNav = false;

private:
    void OnCreate() override;
    void OnStep() override;
    void FollowParent();
};

}  // namespace Game::UI
