/*
 * Fires missiles from the hero for stamina: one big rocket at the auto-aim target, a salvo of
 * small ones at targets in sight, or both. `Launch` stores the parameters, the hero and the
 * starting point in members, which the other methods read, so it must fill them before calling
 * those. The salvo runs on as a routine after `Launch` has returned. Big and small missiles alike
 * come from the pool and are set up in `InitializeMissile`.
 */
#include "game/weapons/missiles/missile_launcher.hpp"

#include "engine/physics/physics.hpp"
#include "game/character/player/player.hpp"
#include "game/character/player/player_manager.hpp"
#include "game/city/npcs/specific_npc_links.hpp"
#include "game/foundation/pools/pool_manager.hpp"
#include "game/vehicles/damage/vehicle_status.hpp"
#include "game/weapons/aiming/target_manager.hpp"
#include "game/weapons/missiles/homing_missile.hpp"
#include "game/weapons/projectiles/ballistic_projectile.hpp"

using namespace engine;
using Game::Character::TargetManager;
using Game::Weapons::BallisticProjectile;

namespace Code::Game::Weapons::Projectiles::HomingMissiles {
namespace {

constexpr float kIgnoresAllDefence = 1;

}  // namespace

REGISTER_TYPE(SelfHomingRocketsParameters);

DESCRIBE(MissileLauncher) {
    FIELDS(BigRocketPrefab, BigRocketDamage, MuzzleForBigRocket, SmallRocketPrefab, SmallRocketDamage,
           MuzzleForSmallRocket, launchDelay);
}

bool MissileLauncher::Launch(Utils::LaunchParameters parameters) {
    parametersForLaunch = parameters;
    player = ::Game::Character::PlayerManager::Hero();
    if (!IsEnoughStamina()) return false;
    point = MuzzleOrDefault(MuzzleForSmallRocket)->Position();
    SpendStamina();
    // The two tests each exclude one regime, so `Holocaust` passes both and fires everything for a
    // single payment.
    if (parameters.rigime != Utils::RocketRegime::SmallRockets) LaunchBigRocket();
    if (parameters.rigime != Utils::RocketRegime::BigRocket) Start(SmallRocketsLaunch(point, kSalvoMetres));
    return true;
}

bool MissileLauncher::IsEnoughStamina() const {
    return player->Stamina().Current >= parametersForLaunch.staminaPerLaunch;
}

void MissileLauncher::SpendStamina() const { player->Stamina().SetAmount(-parametersForLaunch.staminaPerLaunch); }

Ref<Object> MissileLauncher::MuzzleOrDefault(Ref<Object> muzzle) const {
    // Without a muzzle the hero must carry a `SelfHomingRocketsParameters`, as the result is used
    // unchecked.
    return muzzle ? muzzle : player->FindInChildren<SelfHomingRocketsParameters>()->Host();
}

void MissileLauncher::PlayerRotate() const {
    player->Host().SetForward(Flat(TargetManager::Instance()->GetCameraScreenPointToRay().direction));
}

void MissileLauncher::LaunchBigRocket() const {
    // The hero turns before the muzzle is read, so a muzzle on the model gives its new position
    // and rotation.
    PlayerRotate();
    InitializeMissile(BigRocketPrefab, BigRocketDamage, MuzzleOrDefault(MuzzleForBigRocket),
                      TargetManager::Instance()->AutoAimTarget);
}

// Targets are chosen once, before the first wait, and get one rocket per entry. With 5 rockets
// allowed, 3 targets and a delay of 0.1 s, 3 rockets leave, at about 0, 0.1 and 0.2 s.
Routine MissileLauncher::SmallRocketsLaunch(Vec3 center, float radius) {
    std::vector<Ref<Object>> targets;
    for (const auto& collider : Physics::InSphere(center, radius)) {
        // The count comes first, which saves the ray casts once the salvo is full.
        if (Count(targets) < parametersForLaunch.NumberOfSmallRockets && IsTarget(*collider))
            targets.push_back(collider->Host());
    }
    for (const Ref<Object>& target : targets) {
        InitializeMissile(SmallRocketPrefab, SmallRocketDamage, MuzzleOrDefault(MuzzleForSmallRocket), target);
        co_await Seconds(launchDelay);
    }
}

bool MissileLauncher::IsTarget(const Collider& collider) const {
    if (collider.IsTrigger() || !TargetManager::Instance()->AimingLayerMask.Has(collider.Host().Layer())) return false;
    const bool worthAMissile =
        collider.Find<::Game::Enemy::SpecificNPCLinks>() || collider.Find<::Game::Vehicle::VehicleStatus>();
    return worthAMissile && IsRayHitsTarget(collider);
}

// The first thing on the line from `point` to the middle of the collider must be that very
// collider. Whatever stands between, be it another part of the same target, rules it out.
bool MissileLauncher::IsRayHitsTarget(const Collider& collider) const {
    const auto hit = Physics::CastLine(point, collider.WorldBounds().Center(), Physics::kUsualLayers, Triggers::Skip);
    return hit && hit->collider.Get() == &collider;
}

void MissileLauncher::InitializeMissile(Ref<Object> prefab, float damage, Ref<Object> muzzle,
                                        Ref<Object> target) const {
    const auto missile =
        ::Game::GlobalComponent::PoolManager::Instance()->GetFromPool(prefab, muzzle->Position(), muzzle->Rotation());
    // `HomingMissile` reads its target in `OnEnable`, so the missile is switched off, set up and
    // switched on again. Setting the target on an active missile would leave the collider of the
    // previous one in use.
    missile->SetActive(false);
    missile->Find<HomingMissile>()->TargetTransform = target;
    // `damage` is for the direct hit; `kKeep` leaves the explosion's damage as it is.
    missile->Find<BallisticProjectile>()->Init(player, BallisticProjectile::kKeep, damage, DamageType::Explosion,
                                               kIgnoresAllDefence);
    missile->SetActive(true);
}

}  // namespace Code::Game::Weapons::Projectiles::HomingMissiles
