#pragma once

#include "engine/physics/listeners.hpp"
#include "game/character/damage/hit_entity.hpp"

namespace Game::Weapons {

class MeleeWeapon;

/// The striking part of a melee weapon. While armed it hits each foe that it touches, once.
class MeleeDamageTrigger final : public engine::Component, public engine::TriggerListener {
public:
    static void Describe(engine::Type<MeleeDamageTrigger>& type);

    void Init(engine::Ref<MeleeWeapon> weapon);
    void SetAttackStatus(bool status);

    bool DebugLog = false;
    engine::Ref<engine::Collider> DamageTrigger;
    float Damage = 0;

private:
    void OnTriggerBegin(engine::Collider& other) override;

    engine::Ref<MeleeWeapon> parentWeapon;
    std::vector<engine::Ref<HitEntity>> hitedObjectsList;
};

}  // namespace Game::Weapons
