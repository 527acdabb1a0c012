#pragma once

#include "game/vehicles/tank/turret_gun.hpp"

namespace engine {
class Picture;
}

namespace Game::Vehicle {

/// The player's tank gun: the turret follows the point under the crosshair and "Fire" shoots the cannon.
class TankGunController final : public TurretGun {
public:
    static constexpr const char* ShootStateName = "Fire";

    static void Describe(engine::Type<TankGunController>& type);

    void Init(DrivableTank& tank, engine::Ref<HitEntity> driver);
    void DeInit();
    void SetIgnoredGameObjects(const DrivableTank& tank);

private:
    void OnFrame() override;
    void OnStep() override;
    bool Working() const;
    void SetShootIndicator();

    engine::Ref<engine::Picture> shootIndicator;
    std::array<engine::Ref<engine::Object>, 2> ignoredGameObjects;
    bool ignoredGameObjectsSeted = false;
    engine::Ref<DrivableTank> drivableTankScript;
};

}  // namespace Game::Vehicle
