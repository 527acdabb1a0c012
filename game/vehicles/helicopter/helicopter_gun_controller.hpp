#pragma once

#include "game/vehicles/craft/craft_gun.hpp"

namespace Game::Vehicle {

class DrivableHelicopter;
class HelicopterController;

/// A helicopter's guns: the minigun on "Fire", else rockets from the pods in turn on "Fire2", only in the air.
class HelicopterGunController final : public CraftGun {
public:
    static void Describe(engine::Type<HelicopterGunController>& type);

    void Init(DrivableHelicopter& helicopter, engine::Ref<HitEntity> driver);

private:
    void OnStep() override;

    engine::Ref<HelicopterController> helicopterController;
};

}  // namespace Game::Vehicle
