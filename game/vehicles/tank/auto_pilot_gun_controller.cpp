/*
 * Aims and fires a tank's gun at the player while the autopilot drives. Setup finds the tank and
 * its seated driver and passes them to Init, which mounts the gun. Each physics step then picks a
 * target, moves the barrel and fires if the target is near and in front. isInit tells whether the
 * gun is mounted, and DeInit undoes the mounting.
 */
#include "game/vehicles/tank/auto_pilot_gun_controller.hpp"

#include "engine/physics/body.hpp"
#include "game/character/player/player.hpp"
#include "game/character/riding/player_interactions_manager.hpp"
#include "game/city/statuses/driver_status.hpp"
#include "game/vehicles/autopilot/autopilot.hpp"
#include "game/vehicles/drivers/dummy_driver.hpp"
#include "game/vehicles/tank/drivable_tank.hpp"
#include "game/weapons/projectiles/range_weapon_projectile.hpp"

using namespace engine;

namespace Game::Vehicle {

DESCRIBE(AutoPilotGunController) {
    FIELDS(m_AutoPilot);
    STATE(isInit);
    METHODS(DeInit);
}

void AutoPilotGunController::Setup() {
    const auto tank = m_AutoPilot->Vehicle().As<DrivableTank>();
    const auto seated = m_AutoPilot->Root() ? m_AutoPilot->Root()->FindInChildren<DummyDriver>() : nullptr;
    if (tank && seated && seated->DriverStatus) Init(*tank, seated->DriverStatus);
}

void AutoPilotGunController::Init(DrivableTank& tank, Ref<HitEntity> driver) {
    // A second call would mount the gun twice.
    if (isInit) return;
    Mount(tank, driver);
    isInit = true;
}

void AutoPilotGunController::DeInit() {
    if (!isInit) return;
    isInit = false;
    Dismount();
}

void AutoPilotGunController::OnStep() {
    if (!isInit) return;
    // A player who took the tank over drives it with his own gun.
    if (m_AutoPilot->Vehicle() && m_AutoPilot->Vehicle()->controller) return DeInit();
    if (m_AutoPilot->DriverExit || m_AutoPilot->DriverWasKilled) return;
    const auto target = TargetPoint();
    if (!target) return;
    MoveBarrel(*target);
    // Tested again so that no shot follows if the gun was given up while the barrel moved.
    if (isInit) Shooting(*target);
}

std::optional<Vec3> AutoPilotGunController::TargetPoint() const {
    const auto riding = Character::PlayerInteractionsManager::Instance();
    if (riding->IsDrivingAVehicle()) return riding->LastDrivableVehicle->MainRigidbody()->Host().Position();
    const auto player = riding->Player();
    // A player who has become a ragdoll is no target, so the barrel rests where it is.
    if (player->CurrentRagdoll()) return std::nullopt;
    return player->rigidbody->Host().Position();
}

void AutoPilotGunController::Shooting(Vec3 target) {
    // Squared lengths save a root: a target 20 metres ahead and 10 aside lies at about 27 degrees
    // and 500 against 900, so the gun fires. The shot follows the barrel and not the line to the
    // target.
    const Vec3 way = target - tankWeapon->Host().Position();
    if (Angle(way, Host().Forward()) < kShootingCone && LengthSquared(way) < kShootingRange * kShootingRange)
        tankWeapon->Attack(tankWeapon->WeaponOwner(), tankWeapon->Host().Forward());
}

}  // namespace Game::Vehicle
