#pragma once

#include "engine/physics/collider.hpp"
#include "engine/physics/queries.hpp"
#include "engine/physics/shapes/shape.hpp"
#include "engine/physics/simulation/bounds_tree.hpp"

namespace engine::simulation {

struct Motion;
struct Pair;

/// A live collider as the simulation knows it.
struct Proxy {
    /// What must be read from the collider again, beside its pose.
    enum Change : std::uint8_t { kPose = 0, kFigures = 1, kPlace = 2 };

    static Proxy* Of(const Collider& collider) { return collider.proxy_.get(); }

    explicit Proxy(Collider& owner) : collider(owner) {}

    /// Reads the shape and its pose from the collider.
    void ReadShape();
    /// Reads the layer and joins the nearest body.
    void ReadPlace();
    void LeaveBody();

    /// Its body, if the simulation moves that.
    Motion* Dynamic() const;
    Ref<Body> AttachedBody() const;
    bool Matches(LayerMask mask, Triggers triggers) const {
        return mask.Has(layer) && !(trigger && triggers == Triggers::Skip);
    }
    Hit HitAt(const SurfacePoint& at) const { return {collider, AttachedBody(), at.point, at.normal, at.distance}; }

    Collider& collider;
    /// Counts up as colliders are enabled.
    std::uint64_t serial = 0;
    Motion* motion = nullptr;
    /// None for a mesh collider without triangles.
    std::unique_ptr<Shape> shape;
    Vec3 scale;
    int layer = 0;
    LayerMask meets;
    bool trigger = false;

    Bounds bounds;
    /// Roomier than `bounds`, so that the tree and the pairs are seldom touched.
    Bounds claim;
    BoundsTree* tree = nullptr;
    BoundsTree::Leaf leaf = nullptr;
    std::vector<Pair*> pairs;

    std::uint8_t changes = kFigures | kPlace;
    /// Its place in the list of changed colliders, or -1.
    int changedSlot = -1;
    /// Counts up whenever it moves or changes.
    std::uint32_t version = 0;
};

}  // namespace engine::simulation
