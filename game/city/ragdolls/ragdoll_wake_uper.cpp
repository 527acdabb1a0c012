/*
 * Carries a fallen body from its knockdown to its end. Attach hangs the component under the hips,
 * Init binds it to the body and starts the wait for rest, and DeInitRagdoll either hands health
 * and control back or leaves a corpse. Until then the RagdollStatus holds the health that counts,
 * which OnHealthChange mirrors to a hero. A set mainHitEntity is the sign of a ragdoll still in
 * use, and Init must come before the other instance methods, since it finds the animator, root and
 * status that they use.
 */
#include "game/city/ragdolls/ragdoll_wake_uper.hpp"

#include "engine/animation/animator.hpp"
#include "engine/physics/physics.hpp"
#include "game/camera_input/director/camera_manager.hpp"
#include "game/character/displays/character_stat_display.hpp"
#include "game/character/locomotion/animation_controller.hpp"
#include "game/character/player/player.hpp"
#include "game/city/ragdolls/ragdoll_drowning.hpp"
#include "game/city/ragdolls/ragdoll_mark.hpp"
#include "game/city/ragdolls/ragdoll_status.hpp"
#include "game/city/statuses/humanoid_status_npc.hpp"
#include "game/foundation/pools/pool_manager.hpp"

using namespace engine;
using Game::GlobalComponent::PoolManager;

namespace Game::Enemy {
namespace {

/// After this many seconds on the ground a hero struggles, and again after each `ResistTimeout`.
constexpr float ForceWakeupTime = 10;
constexpr float ResistTimeout = 3;
constexpr float PushRigidbodiesRadius = 10;
constexpr float PushForce = 500;
constexpr float PeriodicDamage = 10;
/// How far a struggle straightens each joint.
constexpr float kStraighteningShare = 0.5f;

// Gathers the bodies before pushing any of them: a vehicle may have several colliders in the
// sphere, and AddOnce keeps it from taking the blast once for each.
void PushVehiclesAway(Vec3 center) {
    std::vector<Ref<Body>> bodies;
    for (const auto& collider : Physics::InSphere(center, PushRigidbodiesRadius, LayerMask::Of({"BigDynamic"}))) {
        if (const auto body = collider->AttachedBody()) AddOnce(bodies, body);
    }
    for (const auto& body : bodies) body->AddBlast(PushForce, center, PushRigidbodiesRadius);
}

// Takes the ragdoll off the hero and turns the camera back to the hero's own object. The rotation
// is reset only if the human is a Player.
void GiveControlBack(Character::Human& hero) {
    hero.ClearCurrentRagdoll();
    const auto director = Character::CameraManager::Instance();
    director->SetCameraTarget(hero.Host());
    director->GetCurrentCameraMode()->SetCameraConfigMode("Default");
    if (const auto player = Ref<Character::Human>(hero).As<Character::Player>()) player->ResetRotation();
    hero.animController->Reset();
    hero.SetEnabled(true);
    hero.CheckReloadOnWakeUp();
}

}  // namespace

REGISTER_TYPE(RagdollMark);

DESCRIBE(RagdollWakeUper) {
    FIELDS(BlendTime, WakeUpFromChestAnimLength, WakeUpFromBackAnimationLength, RayLayerMask, GroundClearance,
           WakeUpAnimController);
    STATE(CurrentState);
    GETTERS(IsPlayer, OriginHitEntity);
}

void RagdollWakeUper::SetupRagdollMark(ObjectRef hips) { hips->FindOrAdd<RagdollMark>(); }

// Looks for a present component first, so that hips which already carry one do not get a second.
// The zero pose sets a pooled copy exactly on the hips.
Ref<RagdollWakeUper> RagdollWakeUper::Attach(ObjectRef prefab, ObjectRef hips) {
    if (const auto present = hips->FindInChildren<RagdollWakeUper>()) return present;
    const ObjectRef taken = PoolManager::Instance()->GetFromPool(prefab);
    taken->SetParent(hips);
    taken->SetLocalPose(kZero, kNoRotation);
    return taken->Find<RagdollWakeUper>();
}

void RagdollWakeUper::Init(ObjectRef body, float maxHealth, float currentHealth, std::shared_ptr<Defence> defence,
                           Faction faction) {
    // The animator is searched for above this component, so it must already hang in the skeleton,
    // as Attach leaves it.
    anim = FindInParents<Animator>();
    anim->SetGraph(WakeUpAnimController);
    anim->Rebind();
    // The graph is loaded but stays off until BeginGettingUp enables the animator.
    anim->SetEnabled(false);
    rootTransform = anim->Host();
    // A pooled ragdoll may have been a corpse before.
    if (const auto mark = Bone("hips")->Find<RagdollMark>()) mark->Remove();

    mainHitEntity = body->Find<HitEntity>();
    mainHuman = mainHitEntity.As<Character::Human>();
    CurrentState = RagdollState::Ragdolled;
    // A body that is not a Human has to be a HumanoidStatusNPC, because the result of that cast is
    // used without a check.
    ragDollDestroyTime = mainHuman ? mainHuman->DestroyTime : mainHitEntity.As<HumanoidStatusNPC>()->RagdollDestroyTime;

    rdStatus = Find<RagdollStatus>();
    rdStatus->Init(maxHealth, currentHealth, std::move(defence), rootTransform, faction, mainHitEntity->HitEffect);
    rdStatus->CheckWakeUpAbility();
    knockdownTime = Time::Now();

    // The ragdoll may be used again from the pool, so the bones of the last use are dropped before
    // collecting.
    bodyParts.clear();
    CollectBodyParts(rootTransform);
}

// Walks the whole skeleton below `bone`, which is itself left out. An "Untweakable" child is
// skipped, but its own children are still visited. The stored poses stay empty until
// BeginGettingUp fills them.
void RagdollWakeUper::CollectBodyParts(ObjectRef bone) {
    for (const ObjectRef& child : bone->Children()) {
        if (child->Tag() != "Untweakable") bodyParts.push_back({child, {}, {}});
        CollectBodyParts(child);
    }
}

// Does nothing for an NPC or during the first ForceWakeupTime seconds. A hero knocked down at 100
// s can straighten just after 110 s, and again once more than 3 s have passed since.
void RagdollWakeUper::TryWakeup() {
    if (!IsPlayer() || Time::Now() - knockdownTime <= ForceWakeupTime) return;
    if (Time::Now() - resistTime > ResistTimeout) {
        resistTime = Time::Now();
        for (const BodyPart& part : bodyParts) {
            // Goes half of the way to the unrotated joint each time: a joint bent by 40 degrees
            // comes to 20, and at the next struggle to 10.
            part.Transform->SetLocalRotation(Slerp(part.Transform->LocalRotation(), kNoRotation, kStraighteningShare));
        }
    }
    PushVehiclesAway(Host().Position());
    rdStatus->OnHit(DamageType::Instant, nullptr, PeriodicDamage, Host().Position(), kZero);
}

// A hero is left alone here. An NPC that already plays its clip is knocked down first, so that the
// routine which would hand it back is stopped before it floats.
void RagdollWakeUper::Drowning(float waterDepth) {
    if (IsPlayer()) return;
    SetRagdollWakeUpStatus(false);
    const ObjectRef hips = Bone("hips");
    const auto floating = hips->FindOrAdd<RagdollDrowning>();
    floating->Init(hips, waterDepth);
    // The floating component sits on pooled hips, so it is removed before the return; otherwise
    // the next body to use this ragdoll would start with it.
    PoolManager::Instance()->AddBeforeReturnEvent(rootTransform,
                                                  {floating, "sink", [floating](ObjectRef) { floating->Remove(); }});
}

// The ragdoll's health is clamped into the hero's range, so -5 arrives as 0. The hero may have no
// display, in which case only the value is copied.
void RagdollWakeUper::OnHealthChange(float amount) {
    if (!mainHuman) return;
    CharacterStat& health = *mainHuman->Health;
    health.Current = Clamp(rdStatus->Health->Current, 0, health.Max);
    if (!health.StatDisplay) return;
    health.StatDisplay->SetCurrent(health.Current);
    health.StatDisplay->OnChanged(amount);
}

// Works once for each Init: a second call finds no body and returns. The steps shared by both
// endings, stopping the clip and the status, come before the choice between corpse and hand-back.
void RagdollWakeUper::DeInitRagdoll(bool mainObjectDead, bool callOnDieEvent, bool instantly) {
    // Forgotten first, because the body's death comes back here.
    const Ref<HitEntity> body = std::exchange(mainHitEntity, nullptr);
    if (!body) return;
    // The clip ends standing on the root, so the body stands there too, under the hips.
    if (!mainObjectDead && !instantly) {
        body->Host().SetPose(WithY(Bone("hips")->Position(), rootTransform->Position().y), rootTransform->Rotation());
    }
    // Ends a pending ReplaceOnNpcWithDelay, so that it cannot fire into a later use of the same
    // pooled ragdoll.
    StopRoutines();
    CurrentState = RagdollState::Ragdolled;
    anim->SetEnabled(false);
    anim->SetGraph(nullptr);
    // HandBack still reads rdStatus->Health after this call, so DeInit has to leave that value in
    // place.
    rdStatus->DeInit();
    if (mainObjectDead) {
        LeaveCorpse(*body, callOnDieEvent);
    } else {
        HandBack(*body);
    }
}

// Gives the body the health left after the hits taken while lying. This component goes back to the
// pool by itself, as Attach took it out by itself; the ragdoll's root follows only for an NPC.
void RagdollWakeUper::HandBack(HitEntity& body) {
    body.Health->Current = rdStatus->Health->Current;
    const auto pools = PoolManager::Instance();
    pools->ReturnToPool(this);
    if (mainHuman) {
        GiveControlBack(*mainHuman);
    } else {
        // An NPC checks its reload when it is enabled.
        pools->ReturnToPool(rootTransform);
    }
    // Activated last, so that whatever runs on activation finds the health already copied and the
    // ragdoll put away.
    body.Host().SetActive(true);
}

// Marks the status dead and tells the body, unless it is dead already, so its death event is not
// raised a second time.
void RagdollWakeUper::LeaveCorpse(HitEntity& body, bool callOnDieEvent) {
    rdStatus->Dead = true;
    if (callOnDieEvent && !body.Dead) body.OnDieEventCaller();
    SetupRagdollMark(Bone("hips"));
    // Zero or less means that no removal is scheduled here and the corpse stays.
    if (ragDollDestroyTime <= 0) return;
    if (mainHuman) {
        // A hero only gets the moment noted, such as 125 for a delay of 5 s at 120 s, while an
        // NPC's ragdoll is queued for the pool at once.
        mainHuman->DestroyRagdollTime = Time::Now() + ragDollDestroyTime;
    } else {
        PoolManager::Instance()->ReturnToPoolWithDelay(rootTransform, ragDollDestroyTime);
    }
}

}  // namespace Game::Enemy
