#pragma once

#include "engine/physics/listeners.hpp"
#include "game/character/damage/attack_state.hpp"
#include "game/character/damage/hit_entity.hpp"
#include "game/foundation/pools/initable.hpp"

namespace engine {
class Sound;
class Speaker;
}  // namespace engine

namespace Game::Enemy {
class RagdollDrowning;
}

namespace Game::Weapons {
class WeaponController;
enum class WeaponArchetype;
}  // namespace Game::Weapons

namespace Game::Character {

class AnimationController;
class Transformer;

/// A humanoid body: it attacks through its weapon holder, swims, and gives way to a ragdoll when it is knocked down.
class Human : public HitEntity, public GlobalComponent::IInitable, public engine::CollisionListener {
public:
    using ObjectRef = engine::Ref<engine::Object>;

    static void Describe(engine::Type<Human>& type);

    /// A humanoid always registers.
    void Initialization(bool setUpHealth = true, bool registerIManager = true) override;
    void InitializationWithoutHPAndAnimator();
    void Init() override;
    void DeInit() override { ClearCurrentRagdoll(); }

    void Drowning(float waterHeight, float drowningDamageCounter) override;
    void OnHit(DamageType damageType, engine::Ref<HitEntity> owner, float damage, engine::Vec3 hitPos,
               engine::Vec3 hitVector, float defenceReduction = 0) override;
    void OnDie() override;
    void OnCollisionBegin(const engine::Collision& collision) override;

    // Parts

    virtual engine::Ref<engine::Body> MainRigidbody();
    void SetRootModel(ObjectRef model) { rootModel = model; }
    ObjectRef GetMetarig();
    /// Still found after a seat has taken the hips out of the model.
    ObjectRef GetHips();
    static ObjectRef GetHipsTransform(ObjectRef model) { return model->FindChild("metarig/hips"); }

    // Weapons

    void Attack();
    void Attack(engine::Ref<HitEntity> victim);
    void Attack(engine::Vec3 direction);
    void AttackWithWeapon();
    void Aim(bool status);
    /// What the weapon in hand does in this step.
    AttackState& UpdateAttackState(bool attack);
    Weapons::WeaponArchetype GetWeaponType() const;
    Weapons::RangedWeaponType GetRangedWeaponType() const;
    /// Tells whether such a weapon was taken.
    bool ChangeTypeOfWeapon(Weapons::WeaponArchetype archetype);
    bool CheckWeaponAmmoExist() const;
    void CheckReloadOnWakeUp();

    // Immunity to being knocked down by collisions and by explosions. Every `true` needs a `false` to undo it.

    bool RDCollInvul() const { return rdCollInvulCount > 0; }
    bool RDExpInvul() const { return rdExpInvulCount > 0; }
    bool RDFullInvul() const { return RDCollInvul() && RDExpInvul(); }
    void SetRDCollInvul(bool immune);
    void SetRDExpInvul(bool immune);
    void SetRDFullInvul(bool immune);

    // Ragdolls

    /// A transformer falls only for good, and only in its robot form.
    virtual void ReplaceOnRagdoll(bool canWakeUp, bool isDrowning);
    /// `force` is an impulse on the hips.
    virtual void ReplaceOnRagdoll(bool canWakeUp, engine::Vec3 force, bool isDrowning);
    /// Always falls, and hands the ragdoll out.
    virtual void ReplaceOnRagdoll(bool canWakeUp, ObjectRef& ragdoll, bool isDrowning);
    ObjectRef CurrentRagdoll() const { return currentRagdoll; }
    /// None without a ragdoll.
    ObjectRef GetRagdollHips() const { return currentRagdoll ? GetHipsTransform(currentRagdoll) : nullptr; }
    void ClearCurrentRagdoll();
    /// Poses `target` and its bones like `source`, and launches their bodies as the last hit did.
    void CopyTransformRecurse(const engine::Object& source, engine::Object& target) const;

    /// Steered from elsewhere: the player's input is not read.
    bool Remote = false;
    engine::Ref<engine::Speaker> audioSource;
    std::vector<engine::Ref<engine::Sound>> footsteps;
    std::vector<engine::Ref<engine::Sound>> SwimSplashes;
    bool CanBeInWater = false;
    /// The height of a swimmer's root relative to the surface.
    float SwimOffset = -1.6f;
    float SwimLerpMult = 5;
    /// Health a second.
    float DamagePerDrow = 10;
    /// The template of its own ragdoll.
    ObjectRef Ragdoll;
    /// The template that brings it back from a fall. Without one, collisions do not hurt.
    ObjectRef RagdollWakeUper;
    /// Seconds that its corpse stays; 0 keeps it.
    float DestroyTime = 0;
    /// The layer of the ragdoll's parts.
    int LayerNumber = 12;
    ObjectRef rootModel;
    bool IsTransformer = false;
    engine::Ref<Character::Transformer> Transformer;
    float OnCollisionKnockingTreshold = 10;

    bool IsSwiming = false;
    bool IsDrowning = false;
    /// When the corpse is cleared; 0 is never.
    float DestroyRagdollTime = 0;
    engine::Ref<AnimationController> animController;
    engine::Ref<Weapons::WeaponController> weaponController;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnStep() override;

    virtual void Footsteps();
    virtual void Swim();
    virtual void DropPickup();
    virtual void OnDieSpecific();
    virtual void OnCollisionSpecific(const engine::Collision& collision);
    virtual void VelocityCheck();

    ObjectRef currentRagdoll;
    AttackState attackState;

private:
    static constexpr float kSpeedCheckSeconds = 1;

    bool IsPlayer() const;
    void FillMeleeAttack();
    ObjectRef TakeRagdoll(bool canWakeUp);
    void GiveWayTo(engine::Object& ragdoll);
    void WatchRagdoll(bool canWakeUp) const;
    void PrepareWaking();

    ObjectRef specificRagdoll;
    engine::Ref<Enemy::RagdollDrowning> ragdollDrowning;
    int rdCollInvulCount = 0;
    int rdExpInvulCount = 0;
    float timeToClipEnd = 0;
    std::size_t footstepIndex = 0;
    std::size_t SplashIndex = 0;
    SlowUpdateProc slowUpdateProc{[this] { VelocityCheck(); }, kSpeedCheckSeconds};
    engine::Vec3 lastPosition;
    engine::Vec3 velocityDamage;
    float checkSpeedTimer = 0;
    engine::Ref<engine::Body> mainRigidbody;
    ObjectRef metarig;
    ObjectRef hips;
};

}  // namespace Game::Character
