#pragma once

#include "engine/animation/animator.hpp"
#include "game/vehicles/body/drivable_vehicle.hpp"

namespace Game::Vehicle {

class BikeTrigger;

/// The body of a motorcycle. It can be mounted at any speed, rides on two wheels, and throws its rider off on hard
/// knocks.
class DrivableMotorcycle : public DrivableVehicle {
public:
    /// Metres a second of an impact that throws a seated driver off.
    static constexpr float SpeedForDrop = 5;
    static constexpr float DamageForDropMultipler = 0.003f;

    static void Describe(engine::Type<DrivableMotorcycle>& type);

    VehicleType GetVehicleType() const override { return VehicleType::Motorbike; }
    void Init() override;
    bool IsAbleToEnter() const override;
    void StopVehicle() override;
    void Drive(engine::Ref<Character::Player> driver) override;
    void GetOut() override;
    void ConstraintsSetup(bool isin) override;
    void SteerStabilization(float steer) override;
    engine::Vec3 GetExitPosition(bool toLeft) const override;
    bool IsDoorBlockedOffset(engine::LayerMask blockedLayerMask, engine::Ref<engine::Object> driver,
                             engine::Vec3& offset, bool horizontalCheckOnly = false) const override;
    void SetDummyDriver(engine::Ref<Vehicle::DummyDriver> driver) override;
    void OnDriverStatusDamageEvent(float damage, engine::Ref<HitEntity> owner) override;
    void OnCollisionBegin(const engine::Collision& collision) override;
    engine::Ref<engine::Animator> animator() const { return Find<engine::Animator>(); }

    engine::Ref<engine::Object> DriverStatPoint;
    engine::Ref<Vehicle::BikeTrigger> BikeTrigger;

private:
    /// Lets the body fall over, now that nobody balances it.
    void FreeRoll();
};

}  // namespace Game::Vehicle
