/*
 * Computes the convex hull of a mesh with Bullet and makes shapes of it at a given scale. The
 * costly Hull is unscaled and shared by all colliders of one mesh through SharedFor. Each
 * HullShape copies its corners and faces at its own scale, in local space. Queries turn the
 * direction into that space and only the answer back into the world, so moving a shape changes
 * nothing but its pose.
 */
#include <LinearMath/btConvexHullComputer.h>

#include "engine/physics/shapes/bullet_values.hpp"
#include "engine/physics/shapes/mesh_shapes.hpp"
#include "engine/render/mesh.hpp"

namespace engine::simulation {
namespace {

/// The corners of a mesh's convex hull, and its faces as lists of them.
struct Hull {
    explicit Hull(Ref<Mesh> mesh) {
        // At least one position is needed, because the address of the first is taken below.
        const std::vector<Vec3>& positions = mesh->Data().positions;
        btConvexHullComputer computer;
        // The stride lets the computer read the vectors in place. The two zeros ask for a hull
        // that is not shrunk.
        computer.compute(&positions[0].x, sizeof(Vec3), static_cast<int>(positions.size()), 0, 0);
        // The computer rounds its corners to a grid, so the mesh's own are taken.
        for (int corner = 0; corner < computer.vertices.size(); ++corner) {
            const Vec3 rounded = FromBullet(computer.vertices[corner]);
            // This searches all positions for each corner, which is affordable because a hull is
            // computed once for a mesh.
            corners.push_back(std::ranges::min(positions, {}, [&](Vec3 own) { return LengthSquared(own - rounded); }));
        }
        for (int face = 0; face < computer.faces.size(); ++face) {
            // A face is given as the index of one of its edges. Following the edges until the
            // first returns yields the outline in order.
            const btConvexHullComputer::Edge* const first = &computer.edges[computer.faces[face]];
            std::vector<int>& outline = faces.emplace_back(1, first->getSourceVertex());
            for (const auto* edge = first->getNextEdgeOfFace(); edge != first; edge = edge->getNextEdgeOfFace()) {
                outline.push_back(edge->getSourceVertex());
            }
        }
    }

    std::vector<Vec3> corners;
    std::vector<std::vector<int>> faces;
};

/// A hull at one scale.
class HullShape final : public Convex {
public:
    HullShape(const Hull& hull, Vec3 scale) {
        localBounds_ = {};
        for (const Vec3& corner : hull.corners) localBounds_.Include(corners_.emplace_back(corner * scale));
        // The corners must all be in place by now, as AddFace reads them by index. An odd number
        // of negative scales mirrors the hull: (-1, 1, 1) does, while (-1, -1, 1) is only a turn.
        for (const std::vector<int>& outline : hull.faces) AddFace(outline, scale.x * scale.y * scale.z < 0);
    }

    std::optional<SurfacePoint> CastRay(const Ray& ray, float distance) const override {
        RayClipper clipper(pose, ray, distance);
        // Any corner of a face gives its plane's distance from the local origin.
        for (const Face& face : faces_) clipper.Clip(face.normal, Dot(face.corners[0], face.normal));
        return clipper.Entry();
    }

    Vec3 Farthest(Vec3 direction) const override {
        const Vec3 local = Inverse(pose.rotation) * direction;
        return pose.ToWorld(std::ranges::max(corners_, {}, [&](Vec3 corner) { return Dot(corner, local); }));
    }

    Face FaceTowards(Vec3 direction) const override {
        // A hull without area, such as that of points on one line, has no faces.
        if (faces_.empty()) return {};
        const Vec3 local = Inverse(pose.rotation) * direction;
        // Taken as a copy, since the stored face has to stay in local space.
        Face face = *std::ranges::max_element(faces_, {}, [&](const Face& each) { return Dot(each.normal, local); });
        face.normal = pose.rotation * face.normal;
        for (int corner = 0; corner < face.count; ++corner) face.corners[corner] = pose.ToWorld(face.corners[corner]);
        return face;
    }

private:
    void AddFace(std::vector<int> outline, bool mirrored) {
        // Leaves room for the corners that clipping adds.
        constexpr int kKeptCorners = Face::kMaxCorners / 2;
        // Mirroring turns the winding round, and the normal below is computed from the winding.
        // Without this it would point inwards.
        if (mirrored) std::ranges::reverse(outline);
        const int count = static_cast<int>(outline.size());
        const int kept = std::min(count, kKeptCorners);
        Face face;
        // Picks corners evenly around the outline. If 8 of 12 are kept they are 0, 1, 3, 4, 6, 7,
        // 9 and 10; if all fit, each is taken as it is.
        for (int corner = 0; corner < kept; ++corner) face.Add(corners_[outline[corner * count / kept]]);
        Vec3 area;
        for (int corner = 2; corner < kept; ++corner) {
            // Summing over the fan weights each triangle by its area, so a sliver with an
            // unreliable direction hardly affects the normal.
            area += Cross(face.corners[corner - 1] - face.corners[0], face.corners[corner] - face.corners[0]);
        }
        face.normal = Normalized(area);
        // A face without area has no direction and could not serve as a plane.
        if (face.normal != kZero) faces_.push_back(face);
    }

    std::vector<Vec3> corners_;
    std::vector<Face> faces_;
};

}  // namespace

std::unique_ptr<Shape> MakeHull(Ref<Mesh> mesh, Vec3 scale) {
    // The shape copies what it needs, so it does not hold on to the shared hull.
    return std::make_unique<HullShape>(*SharedFor<Hull>(mesh), scale);
}

}  // namespace engine::simulation
