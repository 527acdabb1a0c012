#pragma once

#include "game/city/statuses/base_status_npc.hpp"

namespace Game::Character {
class CharacterWaterSensor;
}

namespace Game::Enemy {

class RagdollWakeUper;

/// The hit entity of a person: hurting it is a crime, it drowns, and it falls as a ragdoll.
class HumanoidStatusNPC : public BaseStatusNPC {
public:
    using ObjectRef = engine::Ref<engine::Object>;

    static void Describe(engine::Type<HumanoidStatusNPC>& type);

    void Init() override;
    void DeInit() override;

    void Drowning(float waterHeight, float drowningDamageCounter) override;
    void OnHit(DamageType damageType, engine::Ref<HitEntity> owner, float damage, engine::Vec3 hitPos,
               engine::Vec3 hitVector, float defenceReduction = 0) override;
    void OnDie() override;

    /// Each gives the new ragdoll; none when it is immortal, has no template or is a ragdoll already.
    virtual ObjectRef ReplaceOnRagdoll(bool canWakeUp);
    /// Also gives the hips an impulse.
    ObjectRef ReplaceOnRagdoll(bool canWakeUp, engine::Vec3 forceVector);
    /// It can wake up with any health above 0.
    ObjectRef ReplaceOnRagdoll(float health) { return ReplaceOnRagdoll(health > 0); }
    /// None without a ragdoll.
    ObjectRef GetRagdollHips() const;

    engine::Ref<Character::CharacterWaterSensor> WaterSensor;
    /// Whether collisions knock it down.
    bool Ragdollable = true;
    ObjectRef Ragdoll;
    /// Seconds that its corpse lies; for ever at 0.
    float RagdollDestroyTime = 0;
    ObjectRef RagdollWakeUper;
    bool IsTransformer = false;
    float LastWaterHeight = 0;

private:
    void OnCollisionSpecific(const engine::Collision* collision) override;

    void RecordKill() const;
    ObjectRef TakeRagdoll(bool dead);
    void PoseRagdoll();
    void SetRagdollAfloat() const;
    void LeaveAsCorpse() const;
    void BindWakeUper();

    ObjectRef currentRagdoll;
    engine::Ref<Enemy::RagdollWakeUper> currentWakeUper;
};

}  // namespace Game::Enemy
