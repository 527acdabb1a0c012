#pragma once

#include "engine/engine.hpp"

struct btDbvt;

namespace engine::simulation {

struct Proxy;

/// Finds colliders by the room that they have claimed.
class BoundsTree {
public:
    struct Entry;
    using Leaf = Entry*;

    /// With a cell size, the leaves that cover few cells of that size on the ground are also filed in a grid of them,
    /// which answers a small search in the same time however many leaves there are: for what seldom moves.
    explicit BoundsTree(float cellSize = 0);
    ~BoundsTree();
    BoundsTree(const BoundsTree&) = delete;
    BoundsTree& operator=(const BoundsTree&) = delete;

    Leaf Add(Proxy& proxy, const Bounds& bounds);
    void Move(Leaf leaf, const Bounds& bounds);
    void Remove(Leaf leaf);

    /// Adds those that `bounds` meets, while it moves by `travel`.
    void Find(const Bounds& bounds, Vec3 travel, std::vector<Proxy*>& found) const;

private:
    class Grid;

    /// Rebuilds it once a quarter of it has come or gone since the last time: as a scene loads, and as the sectors of a
    /// city switch their objects on and off, inserted one by one they would sink into ever deeper branches.
    void Balance();

    std::unique_ptr<btDbvt> tree_;
    std::unique_ptr<Grid> grid_;
    std::vector<std::unique_ptr<Entry>> entries_;
    int balancedSize_ = 0;
    /// Leaves added or removed since then.
    int changes_ = 0;
};

}  // namespace engine::simulation
