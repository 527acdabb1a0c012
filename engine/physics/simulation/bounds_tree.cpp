#include "engine/physics/simulation/bounds_tree.hpp"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include "engine/physics/shapes/bullet_values.hpp"
#include "engine/physics/shapes/shape.hpp"

namespace engine::simulation {
namespace {

btDbvtVolume VolumeOf(const Bounds& bounds) { return btDbvtVolume::FromMM(ToBullet(bounds.min), ToBullet(bounds.max)); }

/// A walk down the tree along the path of a moving box.
struct Search {
    void Enter(const btDbvtNode& node) const {
        if (!Intersect(node.volume, reach) || (slanted && !OnPath(node.volume))) return;
        if (node.isleaf()) return found.push_back(static_cast<Proxy*>(node.data));
        Enter(*node.childs[0]);
        Enter(*node.childs[1]);
    }

    bool OnPath(const btDbvtVolume& volume) const {
        float enter = 0;
        float leave = 1;
        for (int axis = 0; axis < 3; ++axis) {
            if (travel[axis] == 0) continue;
            const float low = (volume.Mins()[axis] - bounds.max[axis]) / travel[axis];
            const float high = (volume.Maxs()[axis] - bounds.min[axis]) / travel[axis];
            enter = std::max(enter, std::min(low, high));
            leave = std::min(leave, std::max(low, high));
        }
        return enter <= leave;
    }

    const Bounds& bounds;
    Vec3 travel;
    std::vector<Proxy*>& found;
    btDbvtVolume reach = VolumeOf(Swept(bounds, travel));
    /// On a short path, all within reach is near enough.
    bool slanted = LengthSquared(travel) > 4;
};

}  // namespace

BoundsTree::BoundsTree() : tree_(std::make_unique<btDbvt>()) {}
BoundsTree::~BoundsTree() = default;

BoundsTree::Leaf BoundsTree::Add(Proxy& proxy, const Bounds& bounds) {
    const Leaf leaf = tree_->insert(VolumeOf(bounds), &proxy);
    ++changes_;
    Balance();
    return leaf;
}

void BoundsTree::Move(Leaf leaf, const Bounds& bounds) {
    btDbvtVolume volume = VolumeOf(bounds);
    tree_->update(leaf, volume);
}

void BoundsTree::Remove(Leaf leaf) {
    tree_->remove(leaf);
    ++changes_;
}

void BoundsTree::Balance() {
    constexpr int kLeavesJoinedByPairs = 8;
    if (changes_ < balancedSize_ / 4 + kLeavesJoinedByPairs) return;
    tree_->optimizeTopDown(kLeavesJoinedByPairs);
    balancedSize_ = tree_->m_leaves;
    changes_ = 0;
}

void BoundsTree::Find(const Bounds& bounds, Vec3 travel, std::vector<Proxy*>& found) const {
    if (tree_->m_root) Search{bounds, travel, found}.Enter(*tree_->m_root);
}

}  // namespace engine::simulation
