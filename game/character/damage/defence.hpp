#pragma once

#include "engine/engine.hpp"

enum class DamageType { Instant, MeleeHit, Bullet, Explosion, Water, Collision, Energy };

/// The share of one type of damage that is kept off.
struct DefencePrimitive {
    static void Describe(engine::Type<DefencePrimitive>& type);

    ::DamageType DamageType = ::DamageType::Instant;
    float DefenceMultiplier = 0;
};

/// An entity's defence against each type of damage. Of two entries for one type, the last is read and the first
/// written.
class Defence {
public:
    static void Describe(engine::Type<Defence>& type);

    float GetValue(DamageType type) const;
    /// Clamps to the limits.
    void SetValue(DamageType type, float value);

    /// Takes over the other's limits and entries, and keeps its own of other types.
    void Set(const Defence& other);
    void Add(const Defence& other) { Combine(other, 1); }
    /// Sums the limits, as `Add` does.
    void Sub(const Defence& other) { Combine(other, -1); }

    Defence operator+(const Defence& other) const;
    Defence operator-(const Defence& other) const;
    Defence operator*(float factor) const;

    std::vector<DefencePrimitive> defencePrimitives;
    float MinLimit = 0;
    float MaxLimit = 1;

private:
    Defence Clamped() const;
    void Combine(Defence other, float sign);
};
