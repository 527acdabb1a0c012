/*
 * Lets a placed, scaled mesh answer queries triangle by triangle. A query box is carried from
 * world space into the mesh's unscaled space, where a Bullet tree finds candidates; a relay then
 * hands each to the visitor as a world-space triangle. Ray casts take the same path with a box of
 * no size. The tree holds neither pose nor scale, so one index can serve shapes that differ in
 * both.
 */
#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>

#include "engine/physics/shapes/bullet_values.hpp"
#include "engine/physics/shapes/mesh_shapes.hpp"
#include "engine/physics/shapes/primitives.hpp"
#include "engine/render/mesh.hpp"

namespace engine::simulation {
namespace {

/// A copy of a mesh's triangles, with a tree to find them by.
class TriangleIndex {
public:
    explicit TriangleIndex(Ref<Mesh> mesh)
        : positions_(mesh->Data().positions), indices_(mesh->Data().indices), bounds_(mesh->LocalBounds()) {}

    btBvhTriangleMeshShape& Tree() {
        // Built at the first query rather than on construction, so that query bears the cost.
        if (!tree_) Build();
        return *tree_;
    }

private:
    void Build() {
        btIndexedMesh part;
        part.m_numTriangles = static_cast<int>(indices_.size() / 3);
        // Bullet keeps these pointers instead of copying, so both vectors must stay unchanged
        // while the tree lives.
        part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(indices_.data());
        part.m_triangleIndexStride = 3 * sizeof(std::uint32_t);
        part.m_numVertices = static_cast<int>(positions_.size());
        part.m_vertexBase = reinterpret_cast<const unsigned char*>(positions_.data());
        part.m_vertexStride = sizeof(Vec3);
        parts_.addIndexedMesh(part);
        // Must come before the tree is made, whose constructor reads these bounds instead of
        // scanning the vertices.
        parts_.setPremadeAabb(ToBullet(bounds_.min), ToBullet(bounds_.max));
        tree_.emplace(&parts_, true);
    }

    std::vector<Vec3> positions_;
    std::vector<std::uint32_t> indices_;
    Bounds bounds_;
    btTriangleIndexVertexArray parts_;
    std::optional<btBvhTriangleMeshShape> tree_;
};

/// Hands the triangles that the tree finds to a visitor, in world space.
class TriangleRelay final : public btTriangleCallback {
public:
    TriangleRelay(const Pose& pose, Vec3 scale, const Shape::PieceVisitor& visit)
        : pose_(pose), scale_(scale), visit_(visit) {}

    void processTriangle(btVector3* corners, int, int) override {
        // Scaling by (-1, 1, 1) gives a product of -1 and would reverse the winding; swapping the
        // last two corners keeps the front outside.
        const bool mirrored = scale_.x * scale_.y * scale_.z < 0;
        const auto corner = [&](int index) { return pose_.ToWorld(FromBullet(corners[index]) * scale_); };
        const TriangleShape triangle(corner(0), corner(mirrored ? 2 : 1), corner(mirrored ? 1 : 2));
        // The triangle lives only for this call, so a visitor must copy what it keeps.
        if (triangle.HasArea()) visit_(triangle);
    }

private:
    const Pose& pose_;
    Vec3 scale_;
    const Shape::PieceVisitor& visit_;
};

/// A placed and scaled use of a mesh's triangles.
class MeshShape final : public Shape {
public:
    MeshShape(Ref<Mesh> mesh, Vec3 scale) : index_(SharedFor<TriangleIndex>(mesh)), scale_(scale) {
        localBounds_ =
            Bounds::Around(mesh->LocalBounds().Center() * scale, glm::abs(mesh->LocalBounds().Size() * scale));
    }

    void VisitPieces(const Bounds& bounds, Vec3 travel, const PieceVisitor& visit) const override {
        constexpr float kRoundingAllowance = 1e-3f;
        const Quat toLocal = Inverse(pose.rotation);
        const btVector3 from = ToBullet(pose.ToLocal(bounds.Center()) / scale_);
        const btVector3 to = from + ToBullet(toLocal * travel / scale_);
        // The allowance is added before dividing, so it is a world length: at scale 2, a half size
        // of 1 becomes 0.5005.
        const btVector3 half =
            ToBullet((TurnedHalfSize(bounds.Size() / 2.0f, toLocal) + kRoundingAllowance) / glm::abs(scale_));
        TriangleRelay relay(pose, scale_, visit);
        if (from == to) {
            index_->Tree().processAllTriangles(&relay, from - half, from + half);
        } else {
            index_->Tree().performConvexcast(&relay, from, to, -half, half);
        }
    }

    std::optional<SurfacePoint> CastRay(const Ray& ray, float distance) const override {
        std::optional<SurfacePoint> nearest;
        // Each hit shortens the reach for later triangles, so the order in which the tree gives
        // them doesn't matter.
        VisitPieces({ray.origin, ray.origin}, ray.direction * distance, [&](const Convex& triangle) {
            if (const auto hit = triangle.CastRay(ray, nearest ? nearest->distance : distance)) nearest = hit;
        });
        return nearest;
    }

private:
    std::shared_ptr<TriangleIndex> index_;
    Vec3 scale_;
};

}  // namespace

std::unique_ptr<Shape> MakeTriangles(Ref<Mesh> mesh, Vec3 scale) { return std::make_unique<MeshShape>(mesh, scale); }

}  // namespace engine::simulation
