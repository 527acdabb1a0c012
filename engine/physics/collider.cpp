/*
 * Keeps each enabled collider in the physics world's space through a proxy, and turns the
 * component's figures into shapes. The proxy lives from OnEnable to OnDisable. In between, the
 * change callbacks only note on it what kind of change came. PlacedShape builds a new shape at
 * each call and needs no proxy, which is why bounds and nearest points also work while disabled.
 * The derived classes supply MakeShape, into which the world scale is already multiplied.
 */
#include "engine/physics/collider.hpp"

#include "engine/physics/shapes/mesh_shapes.hpp"
#include "engine/physics/shapes/primitives.hpp"
#include "engine/physics/shapes/proximity.hpp"
#include "engine/physics/simulation/world.hpp"
#include "engine/render/mesh.hpp"

namespace engine {

using namespace simulation;

DESCRIBE(Surface) { FIELDS(Friction, Bounce); }

DESCRIBE(Collider) {
    type.Field("IsTrigger", &Collider::trigger_).Field("Center", &Collider::center_);
    FIELDS(Material);
    GETTERS(AttachedBody);
    METHODS(NearestPoint);
}

Collider::Collider() = default;
Collider::~Collider() = default;

void Collider::OnEnable() {
    proxy_ = std::make_unique<Proxy>(*this);
    World::Get().Colliders().Add(*proxy_);
    WatchPose(true);
}

void Collider::OnDisable() {
    if (!proxy_) return;
    WatchPose(false);
    // The space is given a reference to the proxy, so the proxy must leave it before it is
    // destroyed.
    World::Get().Colliders().Remove(*proxy_);
    proxy_.reset();
}

void Collider::OnPlaceChanged() {
    if (proxy_) World::Get().Colliders().NoteChange(*proxy_, Proxy::kPlace);
}

void Collider::OnPoseChanged() {
    if (proxy_) World::Get().Colliders().NoteChange(*proxy_, Proxy::kPose);
}

void Collider::OnFieldsChanged() {
    if (proxy_) World::Get().Colliders().NoteChange(*proxy_, Proxy::kFigures);
}

void Collider::SetIsTrigger(bool trigger) { Change(trigger_, trigger); }

Ref<Body> Collider::AttachedBody() const { return Motion::NearestBody(Host()); }

std::unique_ptr<Shape> Collider::PlacedShape() const {
    std::unique_ptr<Shape> shape = MakeShape(Host().Scale());
    // A mesh collider without a usable mesh makes no shape. A ball of radius 0 takes its place, so
    // callers need no null check.
    if (!shape) shape = std::make_unique<RoundShape>(0);
    // The scale is already in the shape and the pose has none; the centre gets its share from
    // PointToWorld.
    shape->pose = {Host().PointToWorld(center_), Host().Rotation()};
    return shape;
}

Bounds Collider::WorldBounds() const { return PlacedShape()->WorldBounds(); }

Vec3 Collider::NearestPoint(Vec3 worldPoint) const {
    RoundShape point(0);
    point.pose.position = worldPoint;
    const std::unique_ptr<Shape> shape = PlacedShape();
    // With no piece found the point stays as it was given, so that is the result.
    SurfacePoint nearest{worldPoint, kZero, kInfinity};
    shape->VisitPieces(shape->WorldBounds(), kZero, [&](const Convex& piece) {
        // No piece is nearer than its bounds, so the costlier Gap is skipped where these cannot
        // improve on the nearest so far.
        if (Distance(piece.WorldBounds().Nearest(worldPoint), worldPoint) >= nearest.distance) return;
        if (const SurfacePoint gap = Gap(point, piece); gap.distance < nearest.distance) nearest = gap;
    });
    return nearest.distance > 0 ? nearest.point : worldPoint;
}

DESCRIBE(BoxCollider) { type.Field("Size", &BoxCollider::size_); }

std::unique_ptr<Shape> BoxCollider::MakeShape(Vec3 scale) const {
    return std::make_unique<BoxShape>(size_ * scale / 2.0f);
}

DESCRIBE(SphereCollider) { type.Field("Radius", &SphereCollider::radius_); }

std::unique_ptr<Shape> SphereCollider::MakeShape(Vec3 scale) const {
    scale = glm::abs(scale);
    // The absolute scale keeps mirrored objects right: radius 0.5 at scale (1, -3, 2) gives 1.5.
    return std::make_unique<RoundShape>(radius_ * std::max({scale.x, scale.y, scale.z}));
}

DESCRIBE(CapsuleCollider) {
    type.Field("Radius", &CapsuleCollider::radius_)
        .Field("Height", &CapsuleCollider::height_)
        .Field("Axis", &CapsuleCollider::axis_);
}

std::unique_ptr<Shape> CapsuleCollider::MakeShape(Vec3 scale) const {
    scale = glm::abs(scale);
    const int axis = static_cast<int>(axis_);
    const float radius = radius_ * std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
    Vec3 halfAxis;
    // The half axis ends at the centres of the round ends. Radius 0.5 and height 2 at scale 1 give
    // 0.5; a height below twice the radius gives 0, which is a ball.
    halfAxis[axis] = std::max(0.0f, height_ * scale[axis] / 2 - radius);
    return std::make_unique<RoundShape>(radius, halfAxis);
}

DESCRIBE(MeshCollider) { type.Field("Mesh", &MeshCollider::mesh_).Field("Convex", &MeshCollider::convex_); }

std::unique_ptr<Shape> MeshCollider::MakeShape(Vec3 scale) const {
    // A zero scale on one axis would flatten the mesh, so that counts as having no shape.
    if (!mesh_ || mesh_->Data().indices.empty() || scale.x * scale.y * scale.z == 0) return nullptr;
    return convex_ ? MakeHull(mesh_, scale) : MakeTriangles(mesh_, scale);
}

}  // namespace engine
