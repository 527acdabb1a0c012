#pragma once

#include "game/vehicles/craft/craft_gun.hpp"

namespace Game::Vehicle {

class AircraftController;
class DrivableAircraft;

/// An aeroplane's guns: the minigun on "Fire" and the rockets on "Fire2", both at once if both are held, only in the
/// air.
class AircraftGunController final : public CraftGun {
public:
    static void Describe(engine::Type<AircraftGunController>& type);

    void Init(DrivableAircraft& aircraft, engine::Ref<HitEntity> driver);

private:
    void OnStep() override;

    engine::Ref<AircraftController> aircraftController;
};

}  // namespace Game::Vehicle
