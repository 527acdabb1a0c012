/*
 * Finds the points where two colliders touch and decides whether they meet. FindTouches renews the
 * points before the solver, handing each the impulse of its match from the step before, so that
 * the solver need not start from nothing. DropHiddenTouches then compares the points across all
 * pairs of one collider, which no pair could do alone. Meeting comes last and judges by the
 * impulses and distances, or for triggers by an overlap test.
 */
#include "engine/physics/simulation/pair.hpp"

#include "engine/physics/shapes/proximity.hpp"
#include "engine/physics/simulation/motion.hpp"

namespace engine::simulation {
namespace {

/// Metres within which surfaces count as touching even though nothing presses them together.
constexpr float kTouchingRange = 0.002f;

Vec3 VelocityOf(const Proxy& proxy) { return proxy.Dynamic() ? proxy.motion->Velocity() : kZero; }
bool IsMoving(const Proxy& proxy) { return proxy.motion && proxy.motion->IsMoving(); }
bool NeedsSweep(const Proxy& proxy, Vec3 travel) { return proxy.Dynamic() && proxy.motion->NeedsSweep(travel); }

// A patch is hidden if none of its points rises 4 mm or more above the holder's plane. A sideways
// edge 1 mm above the floor goes, a step of 10 mm stays. Patches with the same normal are kept, as
// they hold the collider together.
bool Hides(const Touch& holder, std::span<const Touch> patch) {
    constexpr float kSameDirection = 0.99999f;
    constexpr float kSurfaceRoughness = 0.004f;
    if (Dot(holder.normal, patch.front().normal) > kSameDirection) return false;
    return std::ranges::all_of(
        patch, [&](const Touch& touch) { return Dot(touch.point - holder.point, holder.normal) < kSurfaceRoughness; });
}

}  // namespace

// Colliders without a body all have a null motion, so two of them never meet.
bool Pair::CanMeet(const Proxy& a, const Proxy& b) { return a.motion != b.motion && a.meets.Has(b.layer); }

void Pair::WakeBodies() const {
    for (const Proxy* proxy : {a, b}) {
        if (proxy->motion) proxy->motion->Wake();
    }
}

void Pair::FindTouches(float seconds) {
    const bool joined = a->motion && b->motion && a->motion->assembly == b->motion->assembly;
    if (IsTrigger() || joined || !CanMeet(*a, *b) || !(a->Dynamic() || b->Dynamic())) return touches.clear();
    // While neither moves, the touches stay with their impulses, ready for when one wakes.
    if (!IsMoving(*a) && !IsMoving(*b)) {
        relativeVelocity = kZero;
        return;
    }
    // AddTouches casts the first shape to a convex one, and DropHiddenTouches looks for the moving
    // collider in first place.
    if (b->shape->AsConvex() && (!a->shape->AsConvex() || !a->Dynamic())) std::swap(a, b);

    static thread_local std::vector<Touch> earlier;
    earlier = touches;
    touches.clear();
    relativeVelocity = VelocityOf(*b) - VelocityOf(*a);
    // The path of the first as seen from the second, which can then be treated as standing still.
    Vec3 travel = -relativeVelocity * seconds;
    if (!NeedsSweep(*a, travel) && !NeedsSweep(*b, travel)) travel = kZero;
    const Bounds reach = Swept(Padded(a->bounds, Vec3(kContactRange)), travel);
    if (a->shape->AsConvex() && reach.Overlaps(b->bounds)) {
        b->shape->VisitPieces(reach, kZero, [this, &travel](const Convex& piece) { AddTouches(piece, travel); });
    }
    InheritImpulses(earlier);
    // What lay on the other must not go on sleeping in the air.
    if (touches.empty() && !earlier.empty()) WakeBodies();
}

void Pair::AddTouches(const Convex& piece, Vec3 travel) {
    static thread_local std::vector<SurfacePoint> patch;
    auto& own = static_cast<Convex&>(*a->shape);
    if (piece.OpenFrom(own.Middle())) return;
    // The index of the patch's first touch serves as its number, which is unique within the pair
    // but not between pairs.
    const int number = static_cast<int>(touches.size());
    FindPatch(own, piece, kContactRange, patch);
    for (const SurfacePoint& point : patch) touches.push_back({point, point.point - own.pose.position, 0, 0, number});
    if (!patch.empty() || travel == kZero) return;

    const Vec3 direction = Normalized(travel);
    if (std::optional<SurfacePoint> hit = Sweep(own, direction, Length(travel), piece)) {
        // Turns the distance along the path into the gap along the normal: 0.5 m at 60 degrees to
        // the normal becomes 0.25 m.
        hit->distance *= -Dot(direction, hit->normal);
        touches.push_back({*hit, kZero, 0, 0, number, true});
    }
}

// Touches match if they lie within 3 cm of each other on the first collider and their normals
// within about 11 degrees. Each old one is used once, so that no impulse is counted twice; a touch
// without a match starts at zero.
void Pair::InheritImpulses(const std::vector<Touch>& earlier) {
    constexpr float kSamePlace = 0.03f;
    constexpr float kSameDirection = 0.98f;
    static thread_local std::vector<bool> taken;
    taken.assign(earlier.size(), false);
    for (Touch& touch : touches) {
        for (std::size_t i = 0; i < earlier.size() && !touch.ahead; ++i) {
            const Touch& old = earlier[i];
            if (taken[i] || old.ahead || Distance(old.offset, touch.offset) > kSamePlace) continue;
            if (Dot(old.normal, touch.normal) < kSameDirection) continue;
            touch.impulse = old.impulse;
            taken[i] = true;
            break;
        }
    }
}

bool Pair::Meeting() {
    if (!CanMeet(*a, *b)) return false;
    if (IsTrigger()) {
        // Versions only count up, so the sum changes when either collider does, and the costly
        // test is skipped for a pair at rest.
        const std::uint32_t version = a->version + b->version;
        if (std::exchange(testedVersion_, version) != version) {
            overlapping_ = a->bounds.Overlaps(b->bounds) && Overlap(*a->shape, *b->shape);
        }
        return overlapping_;
    }
    // Parting takes a wider gap than meeting, so that a jittering contact does not begin and end
    // over and over: a gap of 10 mm keeps a meeting but does not start one.
    const float range = met ? kContactRange : kTouchingRange;
    return std::ranges::any_of(touches,
                               [&](const Touch& touch) { return touch.impulse > 0 || touch.distance < range; });
}

void DropHiddenTouches(const Proxy& proxy) {
    constexpr int kDropped = -1;
    static thread_local std::vector<std::span<Touch>> patches;
    patches.clear();
    for (Pair* pair : proxy.pairs) {
        if (pair->a != &proxy || pair->b->Dynamic()) continue;
        for (Touch& touch : pair->touches) {
            // Numbers repeat between pairs, so the first touch of a pair opens a new patch
            // whatever its number.
            const bool continues = &touch != pair->touches.data() && touch.patch == patches.back().front().patch;
            if (continues) {
                patches.back() = {patches.back().data(), patches.back().size() + 1};
            } else {
                patches.emplace_back(&touch, 1);
            }
        }
    }
    if (patches.size() < 2) return;

    // With the deepest first, a patch is tested only against those before it, so two patches
    // cannot hide each other.
    std::ranges::stable_sort(patches, {}, [](std::span<Touch> patch) { return patch.front().distance; });
    for (auto patch = patches.begin(); patch != patches.end(); ++patch) {
        const bool hidden = std::any_of(patches.begin(), patch, [&](std::span<Touch> deeper) {
            return deeper.front().patch != kDropped && Hides(deeper.front(), *patch);
        });
        if (!hidden) continue;
        // Touches are only marked here, because the spans point into the vectors, where erasing
        // would shift the elements.
        for (Touch& touch : *patch) touch.patch = kDropped;
    }
    for (Pair* pair : proxy.pairs)
        std::erase_if(pair->touches, [](const Touch& touch) { return touch.patch == kDropped; });
}

}  // namespace engine::simulation
