#pragma once

#include "game/character/damage/hit_entity.hpp"

namespace engine {
class Body;
}

namespace Game::Character {
class CharacterWaterSensor;
}

namespace Game::Enemy {

class RagdollDamageReciever;
class RagdollWakeUper;

/// The hit entity of a living ragdoll. It carries the fallen body's health and tells when that may get up.
class RagdollStatus final : public HitEntity {
public:
    static void Describe(engine::Type<RagdollStatus>& type);

    void Init(float maxHealth, float currentHealth, std::shared_ptr<::Defence> defence,
              engine::Ref<engine::Object> rootObject, ::Faction faction, HitEffectType hitEffect);
    void DeInit();
    /// Begins to wait for the main bones to come to rest.
    void CheckWakeUpAbility();
    /// A change of velocity for all bones, and a greater one for `bodyPart`.
    void ApplyForce(engine::Ref<engine::Body> bodyPart, engine::Vec3 force) const;

    void Drowning(float waterHeight, float drowningDamageCounter) override;
    void OnHit(DamageType damageType, engine::Ref<HitEntity> owner, float damage, engine::Vec3 hitPos,
               engine::Vec3 hitVector, float defenceReduction = 0) override;
    void OnDie() override;

    engine::Ref<RagdollWakeUper> wakeUper;
    /// The template of the sensor that hangs under the chest.
    engine::Ref<engine::Object> BoneSource;
    engine::Ref<Character::CharacterWaterSensor> WaterSensor;

private:
    void AddReciever(engine::Object& bone);
    bool AtRest() const;
    engine::Routine WaitForRest();

    std::vector<engine::Ref<RagdollDamageReciever>> damageRecievers;
    float canNotWakeUpSpeed = 0;
    engine::Ref<engine::Object> mainRootObject;
    std::vector<engine::Ref<engine::Body>> rigidbodies;
};

}  // namespace Game::Enemy
