#pragma once

#include "game/character/damage/hit_entity.hpp"

namespace Game::Character {
class Player;
}
namespace Game::Vehicle {
class DummyDriver;
}

namespace Game::Enemy {

/// The pooled hit entity of whoever sits in a driver's seat.
class DriverStatus final : public HitEntity {
public:
    static void Describe(engine::Type<DriverStatus>& type);

    /// `seated` is the object of a dummy driver or of the player.
    void Init(engine::Ref<engine::Object> seated, bool vulnerable);

    void Drowning(float waterHeight, float drowningDamageCounter) override;
    void OnHit(DamageType damageType, engine::Ref<HitEntity> owner, float damage, engine::Vec3 hitPos,
               engine::Vec3 hitVector, float defenceReduction = 0) override;
    void OnDie() override;

    bool IsPlayer() const { return bool(playerScript); }
    bool InArmoredVehicle() const { return inArmoredVehicle; }

private:
    void TakeAfter(const HitEntity& original);

    bool inArmoredVehicle = false;
    engine::Ref<Vehicle::DummyDriver> dummyDriver;
    engine::Ref<Character::Player> playerScript;
};

}  // namespace Game::Enemy
