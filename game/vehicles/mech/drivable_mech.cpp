#include "game/vehicles/mech/drivable_mech.hpp"

#include "engine/physics/body.hpp"
#include "game/character/player/player.hpp"
#include "game/foundation/pools/pool_manager.hpp"
#include "game/vehicles/mech/mech_animation_controller.hpp"
#include "game/vehicles/mech/mech_gun_controller.hpp"

using namespace engine;

namespace Game::Mech {

using GlobalComponent::PoolManager;

DESCRIBE(DrivableMech) {
    FIELDS(GunControllerPrefab, AnimationController, rotatedPart, LasergunPoint1, LasergunPoint2, LauncherPoint1);
    STATE(gunControll);
    METHODS(FreezeRotation);
}

void DrivableMech::Init() {
    DrivableVehicle::Init();
    if (!AnimationController) AnimationController = Find<MechAnimationController>();
}

void DrivableMech::DeInit() {
    DrivableVehicle::DeInit();
    ReturnGun();
}

void DrivableMech::Drive(Ref<Character::Player> driver) {
    DrivableVehicle::Drive(driver);
    FreezeRotation(true);
    if (!GunControllerPrefab || gunControll) return;
    const auto pools = PoolManager::Instance();
    gunControll = pools->GetFromPool<MechGunController>(GunControllerPrefab);
    pools->AddBeforeReturnEvent(gunControll, {this, "gun", [gun = gunControll](Ref<Object>) { gun->DeInit(); }});
    Vehicle::Mount(gunControll->Host(), Host());
    gunControll->Init(*this, driver);
}

void DrivableMech::GetOut() {
    DrivableVehicle::GetOut();
    FreezeRotation(false);
    ReturnGun();
}

void DrivableMech::ReturnGun() { PoolManager::Instance()->ReturnToPool(std::exchange(gunControll, nullptr)); }

void DrivableMech::FreezeRotation(bool freeze) {
    MainRigidbody()->Locks = freeze ? RotationLocks{.X = true, .Z = true} : RotationLocks{};
}

}  // namespace Game::Mech
