#pragma once

#include "engine/engine.hpp"

struct btDbvt;
struct btDbvtNode;

namespace engine::simulation {

struct Proxy;

/// Finds colliders by the room that they have claimed.
class BoundsTree {
public:
    using Leaf = btDbvtNode*;

    BoundsTree();
    ~BoundsTree();

    Leaf Add(Proxy& proxy, const Bounds& bounds);
    void Move(Leaf leaf, const Bounds& bounds);
    void Remove(Leaf leaf);

    /// Adds those that `bounds` meets, while it moves by `travel`.
    void Find(const Bounds& bounds, Vec3 travel, std::vector<Proxy*>& found) const;

private:
    /// Rebuilds it once a quarter of it has come or gone since the last time: as a scene loads, and as the sectors of a
    /// city switch their objects on and off, inserted one by one they would sink into ever deeper branches.
    void Balance();

    std::unique_ptr<btDbvt> tree_;
    int balancedSize_ = 0;
    /// Leaves added or removed since then.
    int changes_ = 0;
};

}  // namespace engine::simulation
