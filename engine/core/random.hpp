#pragma once

#include <cstdint>
#include <stdexcept>

#include "engine/core/math.hpp"

namespace engine {

/// A seedable stream of random numbers that is the same on every machine.
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed = 1) : state_(seed) {}

    std::uint32_t Bits();
    /// 0 up to but excluding 1.
    float Unit();
    float Between(float low, float high) { return low + (high - low) * Unit(); }
    /// Excludes `high`; an empty range gives `low`.
    int Between(int low, int high);
    bool Chance(float probability) { return Unit() < probability; }
    Vec2 InCircle();
    Vec3 InSphere();
    Vec3 Direction();

    template <class List>
    decltype(auto) Pick(List& list) {
        if (list.empty()) throw std::out_of_range("picking from an empty list");
        return list[Between(0, static_cast<int>(list.size()))];
    }

private:
    std::uint64_t state_;
};

/// The one generator that serves the game's rules. What only decorates keeps a stream of its own.
RandomStream& Random();

}  // namespace engine
