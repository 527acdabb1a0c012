#pragma once

#include "game/vehicles/tank/turret_gun.hpp"

namespace Game::Vehicle {

class Autopilot;

/// The gunner of a tank that the autopilot drives: it aims at the player, or at what he drives, and fires by itself
/// whenever he is in front and near.
class AutoPilotGunController final : public TurretGun {
public:
    /// Degrees either side of the forward axis, and metres.
    static constexpr float kShootingCone = 35;
    static constexpr float kShootingRange = 30;

    static void Describe(engine::Type<AutoPilotGunController>& type);

    /// Mans the turret of the autopilot's tank, if it has a tank with a seated driver.
    void Setup();
    void Init(DrivableTank& tank, engine::Ref<HitEntity> driver);
    void DeInit();
    void Shooting(engine::Vec3 target);

    engine::Ref<Autopilot> m_AutoPilot;

private:
    void OnStep() override;
    std::optional<engine::Vec3> TargetPoint() const;

    bool isInit = false;
};

}  // namespace Game::Vehicle
