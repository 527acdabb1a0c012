/*
 * Keeps the health of a knocked-down character and decides when it has come to rest. Init collects
 * the bodies and puts receivers on the main bones, which feed hits back into OnHit and ApplyForce.
 * The outcome goes to wakeUper, the link to the original character: damage, death, drowning and
 * readiness to get up. DeInit stops the waiting and releases the receivers.
 */
#include "game/city/ragdolls/ragdoll_status.hpp"

#include "engine/physics/body.hpp"
#include "game/character/damage/entity_manager.hpp"
#include "game/character/sensors/character_water_sensor.hpp"
#include "game/city/ragdolls/ragdoll_damage_reciever.hpp"
#include "game/city/ragdolls/ragdoll_wake_uper.hpp"
#include "game/foundation/pools/pool_manager.hpp"

using namespace engine;

namespace Game::Enemy {
namespace {

/// No main bone may be faster for getting up, in metres a second.
constexpr float CanNotWakeUpSpeedPlayer = 0.3f;
constexpr float CanNotWakeUpSpeedNpc = 0.1f;
/// Seconds.
constexpr float BeginCheckWakeUpAbilityTime = 1;
constexpr float CheckWakeUpAbilityPeriod = 1;
constexpr float HeadDamageMultiplier = 5;
constexpr float DefaultDamageMultiplier = 1;
/// How much harder than the others the bone that was hit is pushed.
constexpr float ToSpecificBodyForceCounter = 1.5f;

constexpr std::string_view HeadName = "head";
constexpr std::string_view ChestName = "chest";
// Bodies with other names get no receiver, so they neither report hits nor delay getting up, but
// ApplyForce still pushes them.
constexpr std::array<std::string_view, 7> SourcedBonesNames{"hips",        HeadName, ChestName, "upper_arm.L",
                                                            "upper_arm.R", "shin.L", "shin.R"};

/// A receiver that was removed in this frame is still on the bone, and must not be taken again.
Ref<RagdollDamageReciever> RecieverOn(Object& bone) {
    for (const auto& reciever : bone.FindAll<RagdollDamageReciever>()) {
        if (!reciever->Removed()) return reciever;
    }
    return bone.Add<RagdollDamageReciever>();
}

}  // namespace

DESCRIBE(RagdollStatus) { FIELDS(wakeUper, BoneSource, WaterSensor); }

void RagdollStatus::Init(float maxHealth, float currentHealth, std::shared_ptr<::Defence> defence,
                         Ref<Object> rootObject, ::Faction faction, HitEffectType hitEffect) {
    EntityManager::Instance()->RegisterLivingRagdoll(this);
    Health->Setup(currentHealth, maxHealth);
    Defence = std::move(defence);
    Faction = faction;
    HitEffect = hitEffect;
    Dead = false;
    KilledByAbillity = WeaponNameList::None;
    mainRootObject = rootObject;
    // Must suit the character before WaitForRest runs: a bone at 0.2 m/s counts as resting for a
    // player but not for an NPC.
    canNotWakeUpSpeed = wakeUper->IsPlayer() ? CanNotWakeUpSpeedPlayer : CanNotWakeUpSpeedNpc;
    if (WaterSensor) WaterSensor->Init(this);

    rigidbodies = rootObject->FindAllInChildren<Body>();
    // Receivers still on their bones are found again by RecieverOn, so a repeated Init does not
    // double them.
    damageRecievers.clear();
    for (const auto& body : rigidbodies) {
        if (Contains(SourcedBonesNames, body->Host().Name())) AddReciever(body->Host());
    }
}

void RagdollStatus::AddReciever(Object& bone) {
    const auto reciever = damageRecievers.emplace_back(RecieverOn(bone));
    reciever->RdStatus = this;
    reciever->Faction = Faction;
    reciever->rootParent = mainRootObject;
    reciever->DamageMultiplier = bone.Name() == HeadName ? HeadDamageMultiplier : DefaultDamageMultiplier;
    // Only the chest carries a sensor, and a reused receiver that already has one keeps it, so no
    // second one is taken from the pool.
    if (bone.Name() != ChestName || !BoneSource || reciever->RecieverSensor) return;
    reciever->RecieverSensor = GlobalComponent::PoolManager::Instance()->GetFromPool(BoneSource);
    reciever->RecieverSensor->SetParent(bone);
    reciever->RecieverSensor->SetLocalPose(kZero, kNoRotation);
}

void RagdollStatus::DeInit() {
    // The routine must end before the list is emptied: AtRest is true for an empty list, so it
    // would report a body without receivers as ready.
    StopRoutines();
    for (const auto& reciever : std::exchange(damageRecievers, {})) reciever->DeInit();
    EntityManager::Instance()->UnregisterRagdoll(this);
}

void RagdollStatus::CheckWakeUpAbility() {
    // Drops a wait already under way, so the delay starts afresh and two waits never run side by
    // side.
    StopRoutines();
    Start(WaitForRest());
}

Routine RagdollStatus::WaitForRest() {
    // Tests come at 1, 2, 3 seconds and so on; a body that settles after 2.5 seconds is noticed at
    // 3.
    co_await Seconds(BeginCheckWakeUpAbilityTime);
    while (!AtRest()) {
        wakeUper->TryWakeup();
        co_await Seconds(CheckWakeUpAbilityPeriod);
    }
    wakeUper->SetRagdollWakeUpStatus(true);
}

bool RagdollStatus::AtRest() const {
    return std::all_of(damageRecievers.begin(), damageRecievers.end(),
                       [this](const auto& bone) { return bone->Magnitude() <= canNotWakeUpSpeed; });
}

void RagdollStatus::ApplyForce(Ref<Body> bodyPart, Vec3 force) const {
    for (const auto& body : rigidbodies) {
        // With a force of 3 the hit bone gains 4.5 and the others 3, so the body moves as a whole
        // but is led by the struck part.
        body->AddForce(body == bodyPart ? force * ToSpecificBodyForceCounter : force, Push::VelocityChange);
    }
}

void RagdollStatus::OnHit(DamageType damageType, Ref<HitEntity> owner, float damage, Vec3 hitPos, Vec3 hitVector,
                          float defenceReduction) {
    if (Dead || !wakeUper->OriginHitEntity()) return;
    // Copied before the damage is dealt, so that the original character has it if this hit kills.
    wakeUper->OriginHitEntity()->KilledByAbillity = KilledByAbillity;
    HitEntity::OnHit(damageType, owner, damage, hitPos, hitVector, defenceReduction);
    // A player's loss is carried over to the character's health at once; for an NPC the hit
    // withdraws a wake-up status that WaitForRest may have granted.
    if (wakeUper->IsPlayer()) {
        wakeUper->OnHealthChange(-LastDamage);
    } else {
        wakeUper->SetRagdollWakeUpStatus(false);
    }
}

void RagdollStatus::OnDie() {
    if (Dead) return;
    // Set before the character's own death runs, so that a call coming back here returns at once.
    Dead = true;
    const auto body = wakeUper->OriginHitEntity();
    const bool isNpc = !wakeUper->IsPlayer();
    // What an NPC drops belongs beside the corpse, not where it was knocked down.
    if (isNpc) body->Host().SetPose(Host().Position(), mainRootObject->Rotation());
    body->Die(LastHitOwner);
    if (isNpc) wakeUper->DeInitRagdoll(true, true, false);
}

void RagdollStatus::Drowning(float waterHeight, float /*drowningDamageCounter*/) {
    if (!wakeUper->OriginHitEntity()) return;
    wakeUper->Drowning(waterHeight);
    Die();
    // DeInit leaves this list filled, so the bodies can still be stopped after death.
    for (const auto& body : rigidbodies) body->SetVelocity(kZero);
}

}  // namespace Game::Enemy
