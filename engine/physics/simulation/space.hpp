#pragma once

#include "engine/physics/simulation/pair.hpp"

namespace engine::simulation {

/// Where the live colliders are, and which of them are near each other.
class Space {
public:
    void Add(Proxy& proxy);
    /// Forgets its pairs without telling their listeners.
    void Remove(Proxy& proxy);
    void NoteChange(Proxy& proxy, Proxy::Change change);

    /// Reads all that has changed. What the simulation itself moved neither wakes nor reshapes anything.
    void Refresh(bool bySimulation);
    /// Makes sure that it is paired with all that it can reach by `travel`.
    void Claim(Proxy& proxy, Vec3 travel);
    /// In the order in which they came near each other.
    const std::vector<std::unique_ptr<Pair>>& Pairs();

    /// Those whose claims `bounds` meets while it moves by `travel`. Valid until the next call.
    const std::vector<Proxy*>& Near(const Bounds& bounds, Vec3 travel = kZero);

    /// The nearest hit on a collider that `accepts` lets through.
    template <class Filter>
    std::optional<Hit> CastRay(const Ray& ray, float distance, const Filter& accepts) {
        std::optional<Hit> nearest;
        for (const Proxy* proxy : Near({ray.origin, ray.origin}, ray.direction * distance)) {
            if (!accepts(*proxy)) continue;
            const auto hit = proxy->shape->CastRay(ray, nearest ? nearest->distance : distance);
            if (hit) nearest = proxy->HitAt(*hit);
        }
        return nearest;
    }

private:
    void Read(Proxy& proxy, bool bySimulation);
    void FindPairs(Proxy& proxy);
    void ForgetPairs(Proxy& proxy);
    static void Forget(Pair& pair);
    static void LeaveTree(Proxy& proxy);

    /// Most scenery is within two of its cells across; what moves is kept in a tree alone.
    BoundsTree scenery_{16};
    BoundsTree bodies_;
    std::vector<Proxy*> changed_;
    std::vector<std::unique_ptr<Pair>> pairs_;
    std::vector<Proxy*> found_;
    std::uint64_t lastSerial_ = 0;
};

}  // namespace engine::simulation
