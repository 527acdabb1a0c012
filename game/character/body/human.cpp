/*
 * Runs the living body: surface checks, footsteps, swimming, damage, knock-downs, and the loot and
 * pooling at death. Hard collisions and too much speed both end in ReplaceOnRagdoll unless
 * RDCollInvul holds. Death goes from OnDie through DropPickup to OnDieSpecific, which leaves a
 * ragdoll behind before the body returns to its pool. OnStep relies on animController, which
 * OnEnable or Initialization has to find first.
 */
#include "game/character/body/human.hpp"

#include "engine/animation/animator.hpp"
#include "engine/audio/speaker.hpp"
#include "engine/physics/physics.hpp"
#include "game/character/damage/entity_manager.hpp"
#include "game/character/locomotion/animation_controller.hpp"
#include "game/character/player/player.hpp"
#include "game/character/player/player_manager.hpp"
#include "game/character/sensors/surface_sensor.hpp"
#include "game/character/transformation/transformer.hpp"
#include "game/foundation/pickups/pick_up_manager.hpp"
#include "game/foundation/pools/pool_manager.hpp"
#include "game/vehicles/damage/vehicle_status.hpp"
#include "game/weapons/holder/weapon_controller.hpp"

using namespace engine;
using Game::GlobalComponent::PoolManager;

namespace Game::Character {
namespace {

/// Metres.
constexpr float AlarmShoutRange = 20;
/// Metres a second; and the seconds after enabling in which speed does not count.
constexpr float MinVelocityToFall = 22;
constexpr float CheckSpeedTime = 2;
constexpr float MinPlayerHealthToHealthPack = 50;
constexpr float OnBackCollisionRelativeForceCouter = 2;
constexpr float OnBigDynamicCollisionForceCounter = 3;
/// A blow comes from behind when its direction agrees this much with the body's forward.
constexpr float kFromBehindAgreement = 0.2f;

/// The wait between two footsteps runs down by the pace, which is twice the share of full speed.
constexpr float kFootstepWait = 0.55f;
constexpr float kStrollingPace = 0.6f;
constexpr float kStrollingFactor = 0.25f;
constexpr float kSilentPace = 0.1f;

// With three clips the order is 0, 1, 2, 0. An empty list gives 0, so the list that isn't being
// played may be empty.
std::size_t Next(std::size_t index, const std::vector<Ref<Sound>>& clips) {
    return index + 1 < clips.size() ? index + 1 : 0;
}

}  // namespace

DESCRIBE(Human) {
    FIELDS(Remote, audioSource, footsteps, SwimSplashes, CanBeInWater, SwimOffset, SwimLerpMult, DamagePerDrow);
    FIELDS(Ragdoll, RagdollWakeUper, DestroyTime, LayerNumber, rootModel, IsTransformer, Transformer,
           OnCollisionKnockingTreshold);
    STATE(IsSwiming, IsDrowning, currentRagdoll, animController, weaponController);
    PROPERTIES(RDCollInvul, RDExpInvul);
    METHODS(GetHips, GetRagdollHips);
}

void Human::OnCreate() {
    lastPosition = Host().Position();
    if (RagdollWakeUper) PoolManager::Instance()->InitPoolingPrefab(RagdollWakeUper);
}

void Human::OnEnable() {
    // A body can be enabled far from where it was last seen; without this, VelocityCheck would
    // take the distance for speed.
    lastPosition = Host().Position();
    checkSpeedTimer = CheckSpeedTime;
    if (!animController) animController = Find<AnimationController>();
}

void Human::Initialization(bool setUpHealth, bool /*registerIManager*/) {
    HitEntity::Initialization(setUpHealth, true);
    if (!rootModel) {
        // An Animator on the body itself is skipped, and of several below it the last one found
        // gives the model.
        for (const auto& animator : FindAllInChildren<Animator>()) {
            if (&animator->Host() != &Host()) rootModel = animator->Host();
        }
    }
    InitializationWithoutHPAndAnimator();
    if (!audioSource) audioSource = Host().FindOrAdd<Speaker>();
}

void Human::InitializationWithoutHPAndAnimator() {
    animController = Find<AnimationController>();
    weaponController = Find<Weapons::WeaponController>();
}

void Human::Init() {
    Health->Setup();
    Dead = false;
    // Listeners from the previous life must not be told of the next death.
    DiedEvent.Clear();
    EntityManager::Instance()->Register(this);
}

Ref<Body> Human::MainRigidbody() {
    if (!mainRigidbody) mainRigidbody = Find<Body>();
    return mainRigidbody;
}

Ref<Object> Human::GetMetarig() {
    if (!metarig) metarig = rootModel->FindChild("metarig");
    return metarig;
}

Ref<Object> Human::GetHips() {
    // The path is searched only until it succeeds, so the first call has to come while the hips
    // are still in the model.
    if (!hips) hips = GetHipsTransform(rootModel);
    return hips;
}

bool Human::IsPlayer() const { return dynamic_cast<const Player*>(this) != nullptr; }

void Human::OnStep() {
    // Runs VelocityCheck about once a second instead of in every step.
    slowUpdateProc.ProceedOnFixedUpdate();
    IsInWater = animController->SurfaceSensor->InWater();
    if (DestroyRagdollTime > 0 && Time::Now() >= DestroyRagdollTime) {
        ClearCurrentRagdoll();
        DestroyRagdollTime = 0;
    }
}

void Human::Footsteps() {
    const auto sensor = animController->SurfaceSensor;
    if (!sensor->AboveGround() && !sensor->InWater()) return;
    // At full speed the pace is 2, and a step sounds about every 0.55 / 2 = 0.28 seconds. An
    // amount of 0.3 gives 0.6, which is cut to 0.15 and stretches the wait to about 3.7 seconds.
    // An amount of 0.1 ends at 0.05 and is silent.
    float pace =
        2 * std::max(std::abs(animController->GetForwardAmount()), std::abs(animController->GetStrafeAmount()));
    if (pace <= kStrollingPace) pace *= kStrollingFactor;
    if (pace <= kSilentPace) return;
    if (timeToClipEnd >= 0) {
        timeToClipEnd -= pace * Time::Step();
        return;
    }
    footstepIndex = Next(footstepIndex, footsteps);
    SplashIndex = Next(SplashIndex, SwimSplashes);
    audioSource->PlayOnce(IsInWater ? SwimSplashes.at(SplashIndex) : footsteps.at(footstepIndex));
    timeToClipEnd = kFootstepWait;
}

void Human::Swim() {
    const Vec3 position = Host().Position();
    const float height = animController->SurfaceSensor->CurrWaterSurfaceHeight() + SwimOffset;
    // With a multiplier of 5 and a step of 0.02 seconds, the swimmer covers a tenth of the
    // remaining height, so it settles towards the surface without a jump.
    Host().SetPosition(WithY(position, Lerp(position.y, height, SwimLerpMult * Time::Step())));
    const auto weapon = weaponController->currentWeapon;
    // The name is tested so that the switch isn't ordered again in every swimming step.
    if (weapon && weapon->Name != "Fists") weaponController->ActivateFists();
}

void Human::Drowning(float /*waterHeight*/, float drowningDamageCounter) {
    // The damage is a rate: with 10 a second, a counter of 1 and a step of 0.02 seconds, OnHit
    // gets 0.2. There is no owner to alarm others about, and no direction to be thrown in.
    if (!Dead) OnHit(DamageType::Water, nullptr, DamagePerDrow * drowningDamageCounter * Time::Step(), kZero, kZero);
}

void Human::OnHit(DamageType damageType, Ref<HitEntity> owner, float damage, Vec3 hitPos, Vec3 hitVector,
                  float defenceReduction) {
    HitEntity::OnHit(damageType, owner, damage, hitPos, hitVector, defenceReduction);
    // Hits without an owner, such as drowning or bumping into something that isn't a vehicle,
    // raise no alarm.
    if (owner) EntityManager::Instance()->OverallAlarm(owner, this, Host().Position(), AlarmShoutRange);
}

void Human::OnCollisionBegin(const Collision& collision) {
    if (!RagdollWakeUper || IsInWater) return;
    const Contact& contact = collision.contacts.front();
    // Only the speed along the contact normal counts, so scraping along a wall is weak. A speed of
    // 4 stays under the default threshold of 10, but from a BigDynamic object that comes from
    // behind it becomes 4 * 3 * 2 = 24 and knocks down anyone but the player.
    float strength = std::abs(Dot(collision.relativeVelocity, contact.normal));
    if (collision.object->Layer() == Layers::Named("BigDynamic") && !IsPlayer())
        strength *= OnBigDynamicCollisionForceCounter;
    if (Dot(Host().Forward(), Normalized(collision.relativeVelocity)) > kFromBehindAgreement)
        strength *= OnBackCollisionRelativeForceCouter;
    if (strength < OnCollisionKnockingTreshold) return;

    const auto vehicle = collision.collider->Find<Vehicle::VehicleStatus>();
    // The strength is passed on as the damage, and the driver, not the vehicle, is named as the
    // owner.
    OnHit(DamageType::Collision, vehicle ? vehicle->GetVehicleDriver() : nullptr, strength, contact.point,
          contact.normal);
    OnCollisionSpecific(collision);
}

void Human::OnCollisionSpecific(const Collision& /*collision*/) {
    // OnHit has run by now, and a body that is dead after it must not get a ragdoll that wakes up.
    if (!Dead && !RDCollInvul()) ReplaceOnRagdoll(true, false);
}

void Human::VelocityCheck() {
    const float elapsed = slowUpdateProc.DeltaTime();
    // This is the average since the last check: 30 metres in one second is over the limit of 22,
    // 20 metres is not.
    const float speed = Length(Flat(Host().Position() - lastPosition)) / elapsed;
    // Recorded during the grace time too, so that the first check that counts doesn't measure from
    // an old place.
    lastPosition = Host().Position();
    if (checkSpeedTimer > 0) {
        checkSpeedTimer -= elapsed;
    } else if (speed > MinVelocityToFall && !RDCollInvul()) {
        ReplaceOnRagdoll(true, false);
    }
}

void Human::OnDie() {
    HitEntity::OnDie();
    // A body under the pool's object has already been returned, so it drops nothing and isn't
    // returned twice.
    if (Host().IsUnder(PoolManager::Instance()->Host())) return;
    DropPickup();
    OnDieSpecific();
}

void Human::DropPickup() {
    const auto pickups = GlobalComponent::PickUpManager::Instance();
    const Vec3 ahead = Host().Position() + Host().Forward();
    pickups->GenerateMoneyOnPoint(Host().Position() - Host().Forward());
    // Health goes before ammunition: a hero with 50 or less gets a pack even from a gunner. Ranged
    // is reported only with a weapon in hand, so the bullets can be read from currentWeapon
    // without a check.
    if (PlayerManager::Hero().Health->Current <= MinPlayerHealthToHealthPack) {
        pickups->GenerateHealthPackOnPoint(ahead, GlobalComponent::PickUpManager::HealthPackType::Random);
    } else if (GetWeaponType() == Weapons::WeaponArchetype::Ranged) {
        pickups->GenerateBulletsOnPoint(ahead, weaponController->currentWeapon->AmmoType);
    }
}

void Human::OnDieSpecific() {
    // A body that dies while its ragdoll is out keeps that one. A new one has to be made before
    // the return to the pool, because it copies this body's parent and pose.
    if (!currentRagdoll) ReplaceOnRagdoll(false, IsInWater);
    PoolManager::Instance()->ReturnToPool(this);
}

}  // namespace Game::Character
