/*
 * Turns a shot into a ray and tells what it hits. ShootFromCamera finds the point under the
 * crosshair, aims from the muzzle to it and adds scatter, whereas ShootAt and ShootFromAt take a
 * direction from the caller. All of them end in CastWithRay, which does the cast and sorts the hit
 * by kind of target.
 */
#include "engine/physics/physics.hpp"
#include "engine/render/camera.hpp"
#include "game/character/player/player_manager.hpp"
#include "game/character/riding/player_interactions_manager.hpp"
#include "game/city/factions/factions_manager.hpp"
#include "game/vehicles/body/drivable_vehicle.hpp"
#include "game/vehicles/damage/vehicle_status.hpp"
#include "game/weapons/aiming/target_manager.hpp"
#include "game/weapons/holder/weapon_controller.hpp"
#include "game/weapons/ranged/ranged_weapon.hpp"

using namespace engine;
using Game::Weapons::RangedWeapon;

namespace Game::Character {

CastResult TargetManager::ShootFromCamera(Ref<HitEntity> owner, Vec3 scatter, Vec3& shotDirection, float maxDistance,
                                          Ref<RangedWeapon> weapon, bool humanoidShot) const {
    if (!weapon) weapon = PlayerManager::Instance()->WeaponController->currentWeapon.As<RangedWeapon>();
    const Object& muzzle = weapon->Muzzle ? *weapon->Muzzle : weapon->Host();

    Vec3 origin = muzzle.Position();
    // A humanoid shoots from its centre plane, so that a barrel that pokes through a wall cannot shoot beyond it.
    if (humanoidShot)
        origin = owner->Host().PointToWorld({owner->Host().PointToLocal(origin).x, HumanoidWeaponHoldPosition.y, 0});

    Vec3 direction = Normalized(PointUnderCrosshair() - origin);
    // A negative product means that the point lies more than 90 degrees off the barrel, as when
    // something stands between camera and muzzle; the shot then follows the camera's view.
    if (!weapon->IgnoreMuzzleDirection && Dot(direction, muzzle.Forward()) < 0)
        direction = ViewCamera()->Host().Forward();
    shotDirection = Normalized(direction + scatter);
    return CastWithRay(owner, {origin, shotDirection}, maxDistance);
}

CastResult TargetManager::ShootFromCamera(Ref<HitEntity> owner, Vec3 scatter, Ref<RangedWeapon> weapon) const {
    Vec3 direction;
    return ShootFromCamera(owner, scatter, direction, weapon ? weapon->AttackDistance : 0, weapon, false);
}

// The camera looks past the vehicle that the player drives, which may stand under the crosshair, as a tank's turret
// does.
Vec3 TargetManager::PointUnderCrosshair() const {
    // Uses the crosshair where it is now, so when auto-aim has moved it, the shots go along to the
    // target.
    const Ray sight = ViewCamera()->ScreenRay(CurrCrosshairPosition());
    const float farClip = ViewCamera()->FarClip;
    const auto riding = PlayerInteractionsManager::Instance();
    const auto driven = riding && riding->IsDrivingAVehicle() ? riding->LastDrivableVehicle : nullptr;
    for (const Hit& hit : Physics::CastRayAll(sight, farClip, ShootingLayerMask)) {
        if (!driven || !hit.collider->Host().IsUnder(driven->Host())) return hit.point;
    }
    // With nothing in sight, the far end of the ray still gives the shot a direction.
    return sight.At(farClip);
}

CastResult TargetManager::ShootAt(Ref<HitEntity> owner, Vec3 direction, float maxDistance) const {
    return ShootFromAt(owner, owner->Host().Position() + HumanoidWeaponHoldPosition, direction, maxDistance);
}

CastResult TargetManager::ShootFromAt(Ref<HitEntity> owner, Vec3 from, Vec3 direction, float maxDistance) const {
    return CastWithRay(owner, {from, direction}, maxDistance);
}

float TargetManager::Reach(float maxDistance) const { return maxDistance > 0 ? maxDistance : ViewCamera()->FarClip; }

CastResult TargetManager::CastWithRay(Ref<HitEntity> owner, const Ray& ray, float maxDistance) const {
    const float reach = Reach(maxDistance);
    const auto hit = Physics::CastRay(ray, reach, ShootingLayerMask);
    CastResult result;
    result.TargetType = hit ? TargetType::Default : TargetType::None;
    result.HitVector = ray.direction;
    result.RayLength = hit ? hit->distance : reach;
    result.HitPosition = hit ? hit->point : ray.At(reach);
    if (!hit) return result;

    result.TargetObject = hit->collider->Host();
    const auto entity = hit->collider->Find<HitEntity>();
    if (!entity || entity == owner) return result;
    // Set before the checks below, so a dead or friendly entity is still reported while the type
    // stays Default.
    result.HitEntity = entity;
    if (entity->Dead) return result;
    // Without an owner there is no faction to compare, and a living entity counts as an Enemy.
    if (owner && FactionsManager::Instance()->GetRelations(owner->Faction, entity->Faction) == Relations::Friendly)
        return result;

    result.TargetType = TargetType::Enemy;
    if (entity.As<Vehicle::VehicleStatus>()) PierceVehicle(result);
    return result;
}

void TargetManager::PierceVehicle(CastResult& result) {
    // Starts at the point of impact and looks at the Character layer alone, so colliders on other
    // layers do not stop it. TargetObject and RayLength stay those of the vehicle.
    const auto hit =
        Physics::CastRay({result.HitPosition, result.HitVector}, VehiclePierceRange, LayerMask::Of({"Character"}));
    const auto person = hit ? hit->collider->Find<HitEntity>() : nullptr;
    if (!person) return;
    result.HitPosition = hit->point;
    result.HitEntity = person;
}

}  // namespace Game::Character
