/*
 * Keeps colliders in two bounds trees, one for those with a motion and one for scenery, and pairs
 * up those whose claims overlap. Changes are only noted at first; Refresh reads them together, and
 * each present collider then claims room in its tree. A claim that had to be renewed looks for new
 * pairs, and Pairs drops those that have drifted apart.
 */
#include "engine/physics/simulation/space.hpp"

#include "engine/physics/simulation/motion.hpp"

namespace engine::simulation {
namespace {

/// What a collider of a body claims beyond its needs: metres all round, and steps of its travel.
constexpr float kSpareRoom = 0.15f;
constexpr float kSpareSteps = 4;

bool Encloses(const Bounds& outer, const Bounds& inner) {
    return outer.Contains(inner.min) && outer.Contains(inner.max);
}

bool ArePaired(const Proxy& a, const Proxy& b) {
    // Searches the shorter list, so a crate with 3 pairs on a floor with 500 costs 3 looks. Equal
    // lengths do not swap, which ends the recursion.
    if (b.pairs.size() < a.pairs.size()) return ArePaired(b, a);
    return std::ranges::any_of(a.pairs, [&](const Pair* pair) { return &pair->Other(a) == &b; });
}

}  // namespace

void Space::Add(Proxy& proxy) {
    proxy.serial = ++lastSerial_;
    NoteChange(proxy, Proxy::kPlace);
}

void Space::Remove(Proxy& proxy) {
    // The slot is emptied and not erased, since the other proxies hold indices into the same list.
    if (proxy.changedSlot >= 0) changed_[proxy.changedSlot] = nullptr;
    ForgetPairs(proxy);
    LeaveTree(proxy);
    proxy.LeaveBody();
}

void Space::NoteChange(Proxy& proxy, Proxy::Change change) {
    proxy.changes |= change;
    if (proxy.changedSlot >= 0) return;
    proxy.changedSlot = static_cast<int>(changed_.size());
    changed_.push_back(&proxy);
}

void Space::Refresh(bool bySimulation) {
    for (Proxy* proxy : changed_) {
        if (proxy) Read(*proxy, bySimulation);
    }
    changed_.clear();
}

void Space::Read(Proxy& proxy, bool bySimulation) {
    if (proxy.changes & Proxy::kPlace) {
        proxy.ReadPlace();
        // Its motion may have changed, and with it the tree it belongs in; Claim adds it again to
        // the right one.
        LeaveTree(proxy);
    }
    const bool switched = std::exchange(proxy.trigger, proxy.collider.IsTrigger()) != proxy.collider.IsTrigger();
    proxy.ReadShape();
    proxy.changes = Proxy::kPose;
    proxy.changedSlot = -1;

    // One pose that is not a number would spoil the whole tree.
    const bool present = proxy.shape && IsFinite(proxy.bounds.Size());
    if (switched || !present) ForgetPairs(proxy);
    if (proxy.motion && !bySimulation && (switched || !proxy.trigger)) proxy.motion->Reshape();
    if (!present) return LeaveTree(proxy);

    Claim(proxy, kZero);
    if (proxy.trigger || proxy.Dynamic()) return;
    // Something solid that is not dynamic has changed, so bodies that rested against it may have
    // to move.
    for (const Pair* pair : proxy.pairs) {
        if (!pair->IsTrigger()) pair->WakeBodies();
    }
}

void Space::Claim(Proxy& proxy, Vec3 travel) {
    if (!proxy.shape) return;
    const Bounds needed = Swept(Padded(proxy.bounds, Vec3(kContactRange)), travel);
    if ((proxy.leaf && Encloses(proxy.claim, needed)) || !IsFinite(needed.Size())) return;
    // Spare room saves work in later steps. At a steady 0.1 m a step the front is claimed 0.65 m
    // ahead, past the contact range, and five more steps pass before it is outgrown. Scenery
    // claims just what it needs.
    proxy.claim = proxy.motion ? Swept(Padded(needed, Vec3(kSpareRoom)), travel * kSpareSteps) : needed;
    if (proxy.leaf) {
        proxy.tree->Move(proxy.leaf, proxy.claim);
    } else {
        proxy.tree = proxy.motion ? &bodies_ : &scenery_;
        proxy.leaf = proxy.tree->Add(proxy, proxy.claim);
    }
    FindPairs(proxy);
}

void Space::FindPairs(Proxy& proxy) {
    found_.clear();
    bodies_.Find(proxy.claim, kZero, found_);
    // Scenery is not paired with scenery.
    if (proxy.motion) scenery_.Find(proxy.claim, kZero, found_);
    for (Proxy* other : found_) {
        if (!Pair::CanMeet(proxy, *other) || ArePaired(proxy, *other)) continue;
        Pair& pair = *pairs_.emplace_back(std::make_unique<Pair>());
        pair.a = &proxy;
        pair.b = other;
        proxy.pairs.push_back(&pair);
        other->pairs.push_back(&pair);
    }
}

const std::vector<std::unique_ptr<Pair>>& Space::Pairs() {
    std::erase_if(pairs_, [](const std::unique_ptr<Pair>& pair) {
        // Has to come first, because a forgotten pair has null ends that the next test would
        // follow.
        if (pair->IsForgotten()) return true;
        if (pair->met || pair->a->claim.Overlaps(pair->b->claim)) return false;
        Forget(*pair);
        return true;
    });
    return pairs_;
}

// Shares its list with FindPairs, so a call to Claim also overwrites the result.
const std::vector<Proxy*>& Space::Near(const Bounds& bounds, Vec3 travel) {
    found_.clear();
    scenery_.Find(bounds, travel, found_);
    bodies_.Find(bounds, travel, found_);
    return found_;
}

void Space::ForgetPairs(Proxy& proxy) {
    while (!proxy.pairs.empty()) Forget(*proxy.pairs.back());
}

// Wakes the bodies while the ends are still known. The pair itself stays in the list until Pairs
// sweeps it out.
void Space::Forget(Pair& pair) {
    if (!pair.touches.empty()) pair.WakeBodies();
    for (Proxy* proxy : {pair.a, pair.b}) std::erase(proxy->pairs, &pair);
    pair.a = pair.b = nullptr;
}

void Space::LeaveTree(Proxy& proxy) {
    if (proxy.leaf) proxy.tree->Remove(std::exchange(proxy.leaf, nullptr));
}

}  // namespace engine::simulation
