#pragma once

#include "engine/physics/simulation/proxy.hpp"

namespace engine::simulation {

/// Metres within which surfaces are handed to the solver.
inline constexpr float kContactRange = 0.02f;

/// A point of a pair's second collider that its first touches, or is about to.
struct Touch : SurfacePoint {
    /// From the first collider's position, by which it is recognised in the next step.
    Vec3 offset;
    float impulse = 0;
    /// What it will take to finish an impact that began in the middle of the step.
    float impulseToCome = 0;
    /// The points that one convex piece gave have the same number; the deepest of them comes first.
    int patch = 0;
    /// Found by a sweep: it lies further along the path.
    bool ahead = false;
};

/// Two colliders whose claims overlap.
struct Pair {
    /// Whether their layers and bodies let them touch or trigger each other.
    static bool CanMeet(const Proxy& a, const Proxy& b);

    Proxy& Other(const Proxy& one) const { return &one == a ? *b : *a; }
    bool IsForgotten() const { return a == nullptr; }
    bool IsTrigger() const { return a->trigger || b->trigger; }
    void WakeBodies() const;

    /// Before the solver: finds where solid colliders touch, or will within the step.
    void FindTouches(float seconds);
    /// After the simulation: whether they now touch or overlap.
    bool Meeting();

    Proxy* a = nullptr;
    Proxy* b = nullptr;
    std::vector<Touch> touches;
    /// The second's less the first's, before the solver.
    Vec3 relativeVelocity;
    /// What the listeners were last told.
    bool met = false;

private:
    void AddTouches(const Convex& piece, Vec3 travel);
    void InheritImpulses(const std::vector<Touch>& earlier);

    /// The sum of the versions at which the overlap of a trigger was tested.
    std::uint32_t testedVersion_ = 0;
    bool overlapping_ = false;
};

/// Drops a collider's touches with edges and faces that lie in or under a surface which already holds it: the seams
/// between triangles, and between pieces of scenery. Without this it would catch on them.
void DropHiddenTouches(const Proxy& proxy);

}  // namespace engine::simulation
