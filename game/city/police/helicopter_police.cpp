/*
 * Flies and fights for the police helicopter one physics step at a time, between Init and DeInit.
 * A step refreshes the target and the obstacle flag, turns height error into a vertical input,
 * checks or searches the attack point, turns the way to that point into tilt inputs, and finally
 * turns the inputs into forces on the root body. The stages talk through member fields, so their
 * order matters. Weapons come from the pool, report back through events bound here, and return to
 * it in DeInit.
 */
#include "game/city/police/helicopter_police.hpp"

#include "engine/audio/speaker.hpp"
#include "engine/physics/body.hpp"
#include "engine/physics/queries.hpp"
#include "game/camera_input/director/camera_manager.hpp"
#include "game/character/player/player.hpp"
#include "game/foundation/pools/pool_manager.hpp"
#include "game/foundation/services/game_manager.hpp"
#include "game/vehicles/damage/vehicle_status.hpp"
#include "game/vehicles/helicopter/drivable_helicopter.hpp"
#include "game/vehicles/helicopter/helicopter_controller.hpp"
#include "game/weapons/projectiles/range_weapon_projectile.hpp"

using namespace engine;

namespace Game::Traffic {

using GlobalComponent::PoolManager;
using Weapons::RangedWeapon;
using Weapons::Weapon;

DESCRIBE(HelicopterPolice) {
    FIELDS(MinigunPrefab, LauncherPrefab, GroundLayerMask, AudioSource, TiltAngleSpeed, MaxTiltAngle,
           VerticalMovementVelocity, MaxVerticalVelocity, VerticalMovementBrakeForce, SideMovementForce,
           MaximumSideForce, TorqueForce, altitudeNavigation, MaximumHelicopterY, radiusHelicopter, randeAttack,
           weaponShootRange, avaibleToFly);
    // The four probe points are not listed here; Approach recomputes them before it reads them.
    STATE(drivHelicopter, heliController, MainRigidbody, vehilStatus, targetObj, minigunInstance, launcherInstance,
          launcherPoints, currentLauncherPointIndex, pointToAttck, currentLook, searchPointToAttack, isSuspended,
          isDetour, initialization, currentHeight, deltaAltitude, verticalMovementInput, xAccelerationInput,
          zAccelerationInput, verticalForce, xTiltAngle, zTiltAngle, xForce, zForce);
    GETTERS(IsInitialized);
    METHODS(Init, DeInit, Fire, ShootMinigun, ShootLauncher);
}

void HelicopterPolice::Init(Ref<Body> rootBody) {
    if (!targetObj) targetObj = Character::CameraManager::Instance()->CameraTarget;
    MainRigidbody = rootBody;
    drivHelicopter = rootBody->Find<Vehicle::DrivableHelicopter>();
    vehilStatus = rootBody->FindInChildren<Vehicle::VehicleStatus>();
    heliController = drivHelicopter->controller.As<Vehicle::HelicopterController>();
    drivHelicopter->ColdStartEngine();
    // The probes need MainRigidbody, and SetUpWeapons needs drivHelicopter and vehilStatus, so
    // both calls come after those are set.
    UpdateProbePoints();
    SetUpWeapons();
    // A provisional goal, 60 m to one side of the target with the default range of 30. It has not
    // been tested for a clear view, so the search is switched on to replace it.
    pointToAttck = TargetPosition() + Vec3{-1, 0, 0} * randeAttack * 2.f;
    currentLook = pointToAttck;
    searchPointToAttack = true;
    initialization = true;
    if (!AudioSource) AudioSource = Find<Speaker>();
}

void HelicopterPolice::SetUpWeapons() {
    const auto pools = PoolManager::Instance();
    const Object& gunPoint = *drivHelicopter->MinigunPoint;
    minigunInstance = pools->GetFromPool(MinigunPrefab, gunPoint.Position(), gunPoint.Rotation());
    minigunInstance->Host().SetParent(drivHelicopter->MinigunPoint);
    minigunInstance->Muzzle = drivHelicopter->MinigunPoint;
    minigunInstance->Init();
    minigunInstance->SetWeaponOwner(vehilStatus);
    minigunInstance->PerformAttackEvent = {this, &HelicopterPolice::PerformAttackEvent};
    // Only the minigun gets this event; the launcher below is bound for its sound alone.
    minigunInstance->InflictDamageEvent = {this, &HelicopterPolice::InflictDamageEvent};
    minigunInstance->SetScatterCalculateFromMuzzle();

    launcherPoints = drivHelicopter->RocketsPoints;
    currentLauncherPointIndex = 0;
    // The helicopter needs at least one rocket point: at() throws on an empty list, and
    // ShootLauncher later divides by the list's size.
    const Object& podPoint = *launcherPoints.at(0);
    launcherInstance = pools->GetFromPool(LauncherPrefab, podPoint.Position(), podPoint.Rotation());
    launcherInstance->Host().SetParent(launcherPoints[0]);
    launcherInstance->Muzzle = launcherPoints[0];
    launcherInstance->Init();
    launcherInstance->SetWeaponOwner(vehilStatus);
    launcherInstance->PerformAttackEvent = {this, &HelicopterPolice::PerformAttackEvent};
    launcherInstance->SetScatterCalculateFromMuzzle();
}

// A reused helicopter takes new weapons at each set-up, so these go back with it.
void HelicopterPolice::DeInit() {
    // ReturnWeapon takes a reference to the base type, which the derived members cannot bind to.
    // It therefore clears these copies, and the members have to be cleared separately.
    Ref<Weapon> minigun = minigunInstance, launcher = launcherInstance;
    ReturnWeapon(minigun);
    ReturnWeapon(launcher);
    minigunInstance = nullptr;
    launcherInstance = nullptr;
    launcherPoints.clear();
    drivHelicopter = nullptr;
    heliController = nullptr;
    MainRigidbody = nullptr;
    vehilStatus = nullptr;
    targetObj = nullptr;
    initialization = false;
    // Tilt adds to its angles and side forces from step to step, so without this reset a reused
    // pilot would start out leaning and drifting.
    verticalForce = xForce = zForce = xTiltAngle = zTiltAngle = 0;
    if (*Managers::GameManager::ShowDebugs) Log::Info("DeInit");
}

void HelicopterPolice::ReturnWeapon(Ref<Weapon>& weapon) {
    if (!weapon) return;
    // The events are unbound before the weapon goes back, or its next user's shots would still
    // call this pilot.
    weapon->PerformAttackEvent = {};
    weapon->InflictDamageEvent = {};
    weapon->DeInit();
    PoolManager::Instance()->ReturnToPool(weapon);
    weapon = nullptr;
}

// Without a target the pilot's own position stands in, so the distance sums stay valid; Fire
// checks for the missing target itself.
Vec3 HelicopterPolice::TargetPosition() const { return targetObj ? targetObj->Position() : Host().Position(); }

void HelicopterPolice::OnStep() {
    if (!initialization) return;
    // Taken anew each step, because the camera may move to another object, which also decides the
    // weapon in Fire.
    targetObj = Character::CameraManager::Instance()->CameraTarget;
    // Set before the stages below, since KeepHeight and Approach both read it. With the default
    // radius, ground or a building within 10 m counts as an obstacle.
    isDetour =
        !Physics::InSphere(Host().Position(), radiusHelicopter + kClearance, GroundLayerMask, Triggers::Skip).empty();
    KeepHeight();
    SearchAttackPoint();
    Approach();
    Fly();
}

float HelicopterPolice::GroundDistanceBelow(Vec3 point) const {
    // The ray starts slightly above the point so that ground level with it is still hit. Over a
    // void the result is the full 500, which reads as far too high and makes the machine descend.
    const auto hit = Physics::CastRay({point + kUp * 0.15f, -kUp}, kHeightRay, GroundLayerMask, Triggers::Skip);
    return hit ? hit->distance : kHeightRay;
}

void HelicopterPolice::KeepHeight() {
    currentHeight = GroundDistanceBelow(Host().Position());
    // Near an obstacle the wanted height is ignored and the machine climbs at full input until the
    // sphere is free.
    if (isDetour) {
        verticalMovementInput = 1;
        return;
    }
    // Hovering compares heights above the ground under the two places, not world heights.
    // isSuspended still holds the value from the previous step, as Approach runs later. Cruising
    // at 12 m with 15 wanted gives an error of 3 and an input of 0.3.
    deltaAltitude = (isSuspended ? GroundDistanceBelow(pointToAttck) : altitudeNavigation) - currentHeight;
    verticalMovementInput = Clamp(deltaAltitude, -10.f, 10.f) / 10;
}

void HelicopterPolice::SearchAttackPoint() {
    const Vec3 eyes = TargetPosition() + kUp;
    if (searchPointToAttack) {
        // One random candidate is tried per step. While none fits, the old point stays in force
        // and the machine keeps flying to it.
        const Vec3 candidate = eyes + Random().Direction() * randeAttack;
        const bool seen = !Physics::CastLine(eyes, candidate, GroundLayerMask, Triggers::Skip);
        const bool free =
            Physics::InSphere(candidate, radiusHelicopter + kClearance, GroundLayerMask, Triggers::Skip).empty();
        // The target must see the point, and the machine must fit there with clearance to spare.
        if (seen && free) {
            pointToAttck = currentLook = candidate;
            searchPointToAttack = false;
        }
        return;
    }
    // A found point is kept until something blocks its line to the target or the target is more
    // than 40 m away by default. The slack beyond 30 stops small movements from causing a new
    // search.
    searchPointToAttack = Physics::CastLine(pointToAttck, eyes, GroundLayerMask, Triggers::Skip) ||
                          Distance(pointToAttck, eyes) > randeAttack + kAttackSlack;
}

void HelicopterPolice::UpdateProbePoints() {
    const Object& pilot = Host();
    const Vec3 forward = MainRigidbody->Host().Forward() * radiusHelicopter;
    const Vec3 right = MainRigidbody->Host().Right() * radiusHelicopter;
    // The points lie one radius from the pilot along the body's axes. Approach compares opposite
    // pairs to learn on which side the goal is.
    Cabina = pilot.Position() + forward;
    Stern = pilot.Position() - forward;
    LeftBoard = pilot.Position() - right;
    RightBoard = pilot.Position() + right;
}

void HelicopterPolice::Approach() {
    UpdateProbePoints();
    // Height is left out, as KeepHeight deals with it separately.
    const auto flat = [this](Vec3 from) { return Length(Vec2{pointToAttck.x - from.x, pointToAttck.z - from.z}); };
    const float d = flat(Host().Position());
    // Measured in three dimensions and tested before the branches, so the pilot also fires while
    // cruising or avoiding an obstacle. The defaults give 60 + 10 + 8 = 78 m.
    if (Distance(Host().Position(), TargetPosition()) < weaponShootRange + kAttackSlack + radiusHelicopter) Fire();
    if (d < radiusHelicopter) {
        currentLook = TargetPosition();
        // Brakes by a share of the velocity: with a step of 0.02 s and a radius of 8, 16 percent
        // goes per step.
        MainRigidbody->SetVelocity(Lerp(MainRigidbody->Velocity(), kZero, radiusHelicopter * Time::Delta()));
        isSuspended = true;
        // A goal nearer the right side gives a negative input, which Tilt turns into a push to the
        // right. At 5 m the input is only 0.05, a gentle correction.
        zAccelerationInput = Clamp(flat(LeftBoard) > flat(RightBoard) ? -d : d, -100.f, 100.f) / 100;
        xAccelerationInput = 0;
    } else if (isDetour) {
        // No new push while climbing clear; with both inputs at zero, Tilt levels the machine out.
        xAccelerationInput = zAccelerationInput = 0;
    } else {
        currentLook = pointToAttck;
        isSuspended = false;
        // When the goal is nearer the stern the input is negative and the machine backs towards it
        // while Yaw turns the nose. From 10 m on the input is full; at 9 m it is 0.9.
        xAccelerationInput = Clamp(flat(Stern) < flat(Cabina) ? -d : d, -10.f, 10.f) / 10;
        zAccelerationInput = 0;
    }
}

void HelicopterPolice::Fly() {
    // When flight is switched off the body falls under gravity, though the earlier stages of the
    // step, firing included, still run.
    MainRigidbody->UseGravity = !avaibleToFly;
    if (!avaibleToFly) return;
    FlyVertically();
    Tilt();
    Yaw();
}

// The input asks for a climbing speed, and the acceleration closes the gap to it: the machine slows as it nears its
// height and holds it without swinging, where an acceleration that only grew with the input overshot by tens of metres.
void HelicopterPolice::FlyVertically() {
    const float wanted = verticalMovementInput * kFullClimbSpeed;
    // An input of 0.3 wants 3 m/s; at a climb of 1 m/s the result is (3 - 1) * 6 = 12, within the
    // default limit of 20.
    verticalForce = Clamp((wanted - MainRigidbody->Velocity().y) * VerticalMovementBrakeForce, -MaxVerticalVelocity,
                          MaxVerticalVelocity);
    Object& body = MainRigidbody->Host();
    // At the ceiling the computed value is replaced by full downward acceleration, whatever the
    // input says.
    if (body.Position().y >= MaximumHelicopterY) verticalForce = -MaxVerticalVelocity;
    MainRigidbody->AddForce(body.Up() * verticalForce, Push::Acceleration);
}

void HelicopterPolice::Tilt() {
    // Inputs add up per step, not per second: at full input and default values the tilt reaches 30
    // degrees after 30 steps and the side force 25 after 50. The x tilt goes with the z force, and
    // the z tilt with the x force in the opposite sense.
    xTiltAngle = Clamp(xTiltAngle + xAccelerationInput * TiltAngleSpeed, -MaxTiltAngle, MaxTiltAngle);
    zTiltAngle = Clamp(zTiltAngle + zAccelerationInput * TiltAngleSpeed, -MaxTiltAngle, MaxTiltAngle);
    zForce = Clamp(zForce + SideMovementForce * xAccelerationInput, -MaximumSideForce, MaximumSideForce);
    xForce = Clamp(xForce - SideMovementForce * zAccelerationInput, -MaximumSideForce, MaximumSideForce);
    const float settle = Time::Delta();
    // An axis without input fades towards zero by a share equal to the step's seconds, 2 percent
    // for a step of 0.02, instead of stopping at once.
    if (xAccelerationInput == 0) {
        xTiltAngle = LerpAngle(xTiltAngle, 0, settle);
        zForce = Lerp(zForce, 0.f, settle);
    }
    if (zAccelerationInput == 0) {
        zTiltAngle = LerpAngle(zTiltAngle, 0, settle);
        xForce = Lerp(xForce, 0.f, settle);
    }
    Object& body = MainRigidbody->Host();
    // The current y angle is written back unchanged, because turning belongs to the torque in Yaw.
    body.SetLocalEuler({xTiltAngle, body.LocalEuler().y, zTiltAngle});
    Vec3 push = body.DirectionToWorld({xForce, 0, zForce});
    // Flattened so that a leaning machine gets no climb or dive from its side forces.
    push.y = 0;
    MainRigidbody->AddForce(push, Push::Acceleration);
}

void HelicopterPolice::Yaw() {
    const Vec3 look = MainRigidbody->Host().PointToLocal(currentLook);
    // Guards the divisions below when the look point coincides with the body's origin.
    if (Length(look) == 0) return;
    // The torque shrinks as the nose comes round. A local look of (3, 0, 4) gives 3 / 5 = 0.6, so
    // 120000 of the default 200000, turning right.
    const float share = std::abs(look.x / Length(look));
    MainRigidbody->AddLocalTorque({0, look.x / Length(look) <= 0 ? -share * TorqueForce : share * TorqueForce, 0});
}

void HelicopterPolice::Fire() {
    if (!targetObj) return;
    // The kind of entity found under the target picks the weapon; for anything but a player or a
    // vehicle, the pilot holds fire.
    const auto target = targetObj->FindInChildren<HitEntity>();
    if (target.As<Character::Player>())
        ShootMinigun(target);
    else if (target.As<Vehicle::VehicleStatus>())
        ShootLauncher(target);
}

void HelicopterPolice::ShootMinigun(Ref<HitEntity> target) { minigunInstance->Attack(vehilStatus, target); }

// Only a rocket that leaves moves on to the next pod, so that they take turns whatever the launcher's reloading.
void HelicopterPolice::ShootLauncher(Ref<HitEntity> target) {
    if (launcherInstance->GetRangedAttackState() != RangedAttackState::Shoot) return;
    // The index moves before the shot, so with two pods the first rocket leaves from pod 1 and the
    // second from pod 0.
    currentLauncherPointIndex = (currentLauncherPointIndex + 1) % int(launcherPoints.size());
    const auto point = launcherPoints[currentLauncherPointIndex];
    launcherInstance->Muzzle = point;
    launcherInstance->Host().SetParent(point, Keep::Local);
    launcherInstance->Attack(vehilStatus, target);
}

void HelicopterPolice::PerformAttackEvent(Ref<Weapon> weapon) { weapon->PlayAttackSound(AudioSource); }

void HelicopterPolice::InflictDamageEvent(Ref<Weapon> weapon, Ref<HitEntity> owner, Ref<HitEntity> victim, Vec3 hitPos,
                                          Vec3 hitVector, float defenceReduction) {
    // Reached from the minigun alone, which is why the damage type is fixed.
    victim->OnHit(DamageType::Bullet, owner, weapon->Damage, hitPos, hitVector, defenceReduction);
}

}  // namespace Game::Traffic
