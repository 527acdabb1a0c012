#include "engine/physics/simulation/bounds_tree.hpp"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include <unordered_map>

#include "engine/physics/shapes/bullet_values.hpp"
#include "engine/physics/shapes/shape.hpp"

namespace engine::simulation {

struct BoundsTree::Entry {
    Proxy* proxy;
    btDbvtVolume volume;
    btDbvtNode* node = nullptr;
    /// Its place in the grid's tree of those too wide for its cells.
    btDbvtNode* wide = nullptr;
    /// Otherwise, the level of the grid's cells in which it is filed.
    int level = 0;
    /// Its place in the list of entries.
    std::size_t index = 0;
    /// The last search of the grid that found it, so that one found in several cells is given once.
    std::uint64_t search = 0;
};

namespace {

btDbvtVolume VolumeOf(const Bounds& bounds) { return btDbvtVolume::FromMM(ToBullet(bounds.min), ToBullet(bounds.max)); }

/// A walk down the tree along the path of a moving box.
struct Search {
    void Enter(const btDbvtNode& node) const {
        if (!Meets(node.volume)) return;
        if (node.isleaf()) return found.push_back(static_cast<Proxy*>(node.data));
        Enter(*node.childs[0]);
        Enter(*node.childs[1]);
    }

    bool Meets(const btDbvtVolume& volume) const { return Intersect(volume, reach) && (!slanted || OnPath(volume)); }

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

/// The ground in squares, each with the entries that reach into it. A search of a few squares then looks only at
/// what stands there, where a tree would be walked down from the top, deeper the more there is of the city. What is too
/// wide for the small squares is filed in squares eight times as wide, and only what is too wide for those too, such as
/// the sea, in a tree that every search walks.
class BoundsTree::Grid {
public:
    explicit Grid(float cellSize) : levels_{Level{cellSize}, Level{cellSize * kWideCellFactor}} {}

    void File(Entry& entry) {
        for (std::size_t level = 0; level < levels_.size(); ++level) {
            const Cells cells = levels_[level].CellsOf(entry.volume);
            if (cells.Count() > kMostCellsFiled) continue;
            entry.level = static_cast<int>(level);
            cells.ForEach([&](std::uint64_t key) { levels_[level].cells[key].push_back({entry.volume, &entry}); });
            return;
        }
        entry.wide = wide_.insert(entry.volume, entry.proxy);
    }

    void Unfile(Entry& entry) {
        if (entry.wide) return wide_.remove(std::exchange(entry.wide, nullptr));
        Level& level = levels_[static_cast<std::size_t>(entry.level)];
        level.CellsOf(entry.volume).ForEach([&](std::uint64_t key) {
            const auto cell = level.cells.find(key);
            std::vector<Slot>& slots = cell->second;
            *std::ranges::find(slots, &entry, &Slot::entry) = slots.back();
            slots.pop_back();
            if (slots.empty()) level.cells.erase(cell);
        });
    }

    /// Whether the search is small enough for the cells.
    bool Answers(const Search& search) const {
        return levels_.front().CellsOf(search.reach).Count() <= kMostCellsSearched;
    }

    void Find(const Search& search) {
        ++searches_;
        for (const Level& level : levels_) {
            level.CellsOf(search.reach).ForEach([&](std::uint64_t key) {
                const auto cell = level.cells.find(key);
                if (cell == level.cells.end()) return;
                for (const Slot& slot : cell->second) {
                    if (!search.Meets(slot.volume) || slot.entry->search == searches_) continue;
                    slot.entry->search = searches_;
                    search.found.push_back(slot.entry->proxy);
                }
            });
        }
        if (wide_.m_root) search.Enter(*wide_.m_root);
    }

private:
    /// Larger entries go to the next level, and past the last to the tree of wide ones; larger searches go to the whole
    /// tree.
    static constexpr std::int64_t kMostCellsFiled = 25;
    static constexpr std::int64_t kMostCellsSearched = 16;
    static constexpr float kWideCellFactor = 8;

    struct Slot {
        /// A copy, so that a search reads it without going to the entry.
        btDbvtVolume volume;
        Entry* entry;
    };

    /// The squares that a volume reaches into, both ends included.
    struct Cells {
        std::int64_t Count() const { return (maxX - minX + 1) * (maxZ - minZ + 1); }
        template <class Visit>
        void ForEach(const Visit& visit) const {
            for (std::int64_t x = minX; x <= maxX; ++x) {
                for (std::int64_t z = minZ; z <= maxZ; ++z) {
                    visit(static_cast<std::uint64_t>(static_cast<std::uint32_t>(x)) << 32 |
                          static_cast<std::uint32_t>(z));
                }
            }
        }
        std::int64_t minX, minZ, maxX, maxZ;
    };

    struct Level {
        /// A volume beyond the keys' reach, or not finite, is counted as too many cells.
        Cells CellsOf(const btDbvtVolume& volume) const {
            constexpr double kFarthest = 1 << 30;
            const auto cell = [&](btScalar at) { return std::floor(static_cast<double>(at) / cellSize); };
            const double minX = cell(volume.Mins().x());
            const double minZ = cell(volume.Mins().z());
            const double maxX = cell(volume.Maxs().x());
            const double maxZ = cell(volume.Maxs().z());
            const auto within = [&](double at) { return at > -kFarthest && at < kFarthest; };
            if (!within(minX) || !within(minZ) || !within(maxX) || !within(maxZ)) return {0, 0, 1 << 30, 1 << 30};
            return {static_cast<std::int64_t>(minX), static_cast<std::int64_t>(minZ), static_cast<std::int64_t>(maxX),
                    static_cast<std::int64_t>(maxZ)};
        }

        float cellSize;
        std::unordered_map<std::uint64_t, std::vector<Slot>> cells;
    };

    std::array<Level, 2> levels_;
    btDbvt wide_;
    std::uint64_t searches_ = 0;
};

BoundsTree::BoundsTree(float cellSize)
    : tree_(std::make_unique<btDbvt>()), grid_(cellSize > 0 ? std::make_unique<Grid>(cellSize) : nullptr) {}
BoundsTree::~BoundsTree() = default;

BoundsTree::Leaf BoundsTree::Add(Proxy& proxy, const Bounds& bounds) {
    Entry& entry = *entries_.emplace_back(std::make_unique<Entry>(Entry{.proxy = &proxy, .volume = VolumeOf(bounds)}));
    entry.index = entries_.size() - 1;
    entry.node = tree_->insert(entry.volume, &proxy);
    if (grid_) grid_->File(entry);
    ++changes_;
    Balance();
    return &entry;
}

void BoundsTree::Move(Leaf leaf, const Bounds& bounds) {
    if (grid_) grid_->Unfile(*leaf);
    leaf->volume = VolumeOf(bounds);
    tree_->update(leaf->node, leaf->volume);
    if (grid_) grid_->File(*leaf);
}

void BoundsTree::Remove(Leaf leaf) {
    tree_->remove(leaf->node);
    if (grid_) grid_->Unfile(*leaf);
    std::unique_ptr<Entry>& place = entries_[leaf->index];
    std::swap(place, entries_.back());
    place->index = leaf->index;
    entries_.pop_back();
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
    if (!tree_->m_root) return;
    const Search search{bounds, travel, found};
    if (grid_ && grid_->Answers(search)) return grid_->Find(search);
    search.Enter(*tree_->m_root);
}

}  // namespace engine::simulation
