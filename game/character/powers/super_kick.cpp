/*
 * Lets the player kick whatever stands in the trigger in front of him. The trigger callbacks keep
 * one target, OnFrame checks the conditions and the button, and BeginKick pays and starts the
 * animation. Kick follows after a delay, when the foot should land, and picks a treatment by what
 * the target is made of. Most of these end in Hurt, Push or both, which share the damage call and
 * the force.
 */
#include "game/character/powers/super_kick.hpp"

#include "engine/animation/animator.hpp"
#include "engine/physics/physics.hpp"
#include "game/camera_input/panels/controls.hpp"
#include "game/character/locomotion/animation_controller.hpp"
#include "game/character/player/player.hpp"
#include "game/character/powers/shoving.hpp"
#include "game/character/transformation/car_transformer.hpp"
#include "game/character/transformation/transformer.hpp"
#include "game/city/ragdolls/ragdoll_damage_reciever.hpp"
#include "game/city/ragdolls/ragdoll_wake_uper.hpp"
#include "game/city/statuses/body_part_damage_reciever.hpp"
#include "game/city/statuses/humanoid_status_npc.hpp"
#include "game/foundation/props/pseudo_dynamic_object.hpp"
#include "game/foundation/sound/point_sound_manager.hpp"
#include "game/vehicles/car/drivable_car.hpp"
#include "game/vehicles/motorcycle/drivable_motorcycle.hpp"

using namespace engine;

namespace Game::Character {

namespace {

constexpr float kCooldownSeconds = 3;
constexpr float kRagdollDamage = 1000;
constexpr float kFootHeightMetres = 1;

/// The NPC that takes the hits on this body part, or none.
Ref<Enemy::HumanoidStatusNPC> NpcBehind(const Object& target) {
    // The status may sit on the object itself or be reached through a body part that passes its
    // hits on. A part that belongs to something other than such an NPC gives none.
    if (const auto status = target.Find<Enemy::HumanoidStatusNPC>()) return status;
    const auto part = target.Find<Enemy::BodyPartDamageReciever>();
    return part ? dynamic_cast<Enemy::HumanoidStatusNPC*>(part->RerouteEntity.Get()) : nullptr;
}

void PlayAt(const Object& kicker, TypeOfSound sound) {
    PointSoundManager::Instance()->PlaySoundAtPoint(kicker.Position(), sound);
}

}  // namespace

DESCRIBE(SuperKick) {
    FIELDS(SuperKickButton, TimeOffsetForAnimation, kickDamage, HorizontalPushForce, VerticalPushForce, IgnoreMass,
           staminaForKick, multipliers);
    STATE(isInKickState, lastTarget);
    METHODS(KickConditions);
}

void SuperKick::OnCreate() {
    player = FindInParents<Player>();
    animationController = FindInParents<AnimationController>();
}

void SuperKick::Reset() {
    lastTarget = {};
    *isInKickState = false;
    if (SuperKickButton) SuperKickButton->SetActive(false);
}

void SuperKick::OnTriggerContinue(Collider& other) {
    // The first object in the trigger stays the target until it leaves or OnStep drops it; others
    // that enter meanwhile are ignored.
    if (!lastTarget) lastTarget = other.Host();
}

void SuperKick::OnTriggerEnd(Collider& other) {
    if (lastTarget != Ref<Object>(other.Host())) return;
    lastTarget = {};
    *isInKickState = false;
}

void SuperKick::OnStep() {
    isGrounded = animationController->AnimOnGround && !player->IsSwiming;
    // A target that is deactivated never leaves the trigger.
    if (lastTarget &&
        (!lastTarget->ActiveInScene() || Distance(lastTarget->Position(), player->Host().Position()) > MaxKickDistance))
        lastTarget = {};
    kickTimer -= Time::Delta();
}

bool SuperKick::KickConditions() const {
    const bool transforming = player->IsTransformer && player->Transformer && player->Transformer->transformating;
    return lastTarget && isGrounded && isEnoughStamina && kickTimer < 0 && !player->MoveToCar &&
           player->Host().ActiveInScene() && !transforming;
}

void SuperKick::OnFrame() {
    // Refreshed before KickConditions, which reads it. The grounded flag and the timer come from
    // OnStep.
    isEnoughStamina = player->Stamina().Current >= static_cast<float>(staminaForKick);
    const bool possible = KickConditions();
    if (SuperKickButton) SuperKickButton->SetActive(possible);
    if (possible && Controls::GetButtonDown(SuperKickAxisName)) BeginKick();
}

void SuperKick::BeginKick() {
    // The cooldown runs from the button press, not from the moment the kick lands.
    kickTimer = kCooldownSeconds;
    *isInKickState = true;
    animationController->MainAnimator->Raise("DoAbility");
    After(TimeOffsetForAnimation, &SuperKick::Kick);
    player->Stamina().SetAmount(-static_cast<float>(staminaForKick));
}

void SuperKick::Kick() {
    *isInKickState = false;
    // The target may have left during the delay. The stamina and the cooldown are spent all the
    // same.
    if (!lastTarget) return;
    Object& target = *lastTarget;
    hitPosition = target.Position();
    // Marked before the damage is dealt, so the cause is already there when the death is handled.
    if (const auto entity = target.Find<HitEntity>(); entity && entity->DeadByDamage(kickDamage))
        entity->KilledByAbillity = WeaponNameList::SuperKick;

    const Ref<Body> body = target.FindInParents<Body>();
    // The order of the tests matters, because a target can match several: people and NPCs may have
    // bodies too, and a vehicle's own body must not count as a loose one. A body with a
    // CarTransformer is treated as a prop, so it is not pushed as a vehicle.
    if (const auto human = target.Find<Human>()) {
        KickHuman(*human);
    } else if (const auto npc = NpcBehind(target)) {
        KickNpc(*npc);
    } else if (target.Find<Body>() && !target.Find<Vehicle::DrivableVehicle>()) {
        KickLooseBody(*body);
    } else if (!body || body->Find<CarTransformer>()) {
        KickProp();
    } else {
        KickVehicle(*body);
    }
}

void SuperKick::KickHuman(Human& human) const {
    Ref<Object> ragdoll;
    // Swapped for a ragdoll before the damage, and allowed to wake only if he will survive it.
    // `ragdoll` is filled in by the call; if it stays empty, there is nothing to push.
    human.ReplaceOnRagdoll(!human.DeadByDamage(kickDamage), ragdoll, false);
    Hurt(human, kickDamage);
    if (const auto body = ragdoll ? ragdoll->FindInChildren<Body>() : nullptr) Push(*body, multipliers.human);
}

void SuperKick::KickNpc(Enemy::HumanoidStatusNPC& status) const {
    Shoving::Provoke(status, player);
    if (status.DeadByDamage(kickDamage)) status.KilledByAbillity = WeaponNameList::Ability;
    if (status.Ragdollable) {
        // Passes the health that will be left: 100 against a kick of 150 gives -50. The damage
        // itself follows below, in Hurt.
        status.ReplaceOnRagdoll(status.Health->Current - kickDamage);
        if (const auto hips = status.GetRagdollHips(); hips && !status.Immortal)
            Push(*hips->Find<Body>(), multipliers.human);
    }
    Hurt(status, kickDamage);
}

void SuperKick::KickLooseBody(Body& body) const {
    // A ragdoll part that can take damage is hurt and kept down, but not pushed.
    if (const auto part = body.Find<Enemy::RagdollDamageReciever>()) {
        Shoving::KeepDown(*part->rootParent);
        return Hurt(*part, kRagdollDamage);
    }
    // The push goes to the hips where there are any, so the whole ragdoll flies instead of one
    // limb being jerked. Without hips, the struck body gets it.
    const Ref<Object> hips = Shoving::HipsAbove(body.Host());
    const Ref<Body> hipsBody = hips ? hips->Find<Body>() : nullptr;
    if (hipsBody) {
        if (const auto waker = hips->FindInChildren<Enemy::RagdollWakeUper>()) waker->DeInitRagdoll(true, true, false);
        PlayAt(Host(), TypeOfSound::KickHumen);
    }
    Push(hipsBody ? *hipsBody : body, multipliers.ragdoll);
}

void SuperKick::KickProp() const {
    const auto prop = lastTarget->Find<PseudoDynamicObject>();
    if (!prop) return;
    // Must come before the push: a prop with no body of its own can get one only through this
    // call.
    prop->ReplaceOnDynamic();
    PlayAt(Host(), TypeOfSound::KickObj);
    Push(*prop->Find<Body>(), multipliers.PDO);
}

void SuperKick::KickVehicle(Body& body) const {
    Shoving::Loosen(body.Host(), player);
    PlayAt(Host(), TypeOfSound::KickCar);
    float multiplier = multipliers.none;
    if (body.Find<Vehicle::DrivableVehicle>()) multiplier = multipliers.car;
    // Checked after the general vehicle, so a motorcycle's multiplier wins over the car's.
    if (body.Find<Vehicle::DrivableMotorcycle>()) multiplier = multipliers.motorcycle;
    Push(body, multiplier);
}

void SuperKick::Hurt(HitEntity& victim, float damage) const {
    victim.OnHit(DamageType::MeleeHit, player, damage, hitPosition, player->Host().Forward());
    PlayAt(Host(), TypeOfSound::KickHumen);
}

void SuperKick::Push(Body& body, float multiplier) const {
    const Vec3 force = Host().Forward() * HorizontalPushForce + Host().Up() * VerticalPushForce;
    // Multiplying by the mass cancels it out: bodies of 50 and 1500 then gain the same speed. The
    // force acts at the kicker's foot height rather than at the target's centre, so it can turn
    // the body as well as move it.
    body.AddForceAt(force * (IgnoreMass ? body.Mass : 1) * multiplier, Host().Position() + kUp * kFootHeightMetres);
    body.AddTorque(-Host().Up());
}

}  // namespace Game::Character
