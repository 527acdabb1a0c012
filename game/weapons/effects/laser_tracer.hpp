#pragma once

#include "engine/engine.hpp"

namespace engine {
class Line;
}

namespace Game::Weapons {

class RangedWeapon;

/// Draws each shot of the gun beside it as a jagged line.
class LaserTracer : public engine::Component {
public:
    static void Describe(engine::Type<LaserTracer>& type);

    void ShootLaser();

    engine::Ref<engine::Line> LaserPrefab;
    /// Metres between the line's corners, and how far each may stray.
    float SegmentLength = 5;
    float LaserScatter = 0.2f;
    /// Seconds that the line stays after a shot.
    float LifeTime = 0.5f;

protected:
    /// Each gets a line.
    virtual std::vector<engine::Ref<engine::Object>> Muzzles() const;

    engine::Ref<RangedWeapon> currentRangedWeapon;

private:
    /// The length of a line before any shot has landed.
    static constexpr float kUnresolvedMetres = 100;

    void OnCreate() override;
    void OnFrame() override;
    void OnDisable() override;

    void LineFromMuzzle(const engine::Object& muzzle, engine::Line& line) const;

    std::vector<engine::Ref<engine::Line>> lasers;
    float lastLaserTime = 0;
};

/// Draws a line from both muzzles of a `FireEyes`.
class FireEyesTracer final : public LaserTracer {
private:
    std::vector<engine::Ref<engine::Object>> Muzzles() const override;
};

}  // namespace Game::Weapons
