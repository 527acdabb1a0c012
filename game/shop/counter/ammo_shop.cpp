#include "game/shop/counter/ammo_shop.hpp"

#include "game/camera_input/director/camera_manager.hpp"

using namespace engine;
using Game::Character::CameraManager;

namespace Game::Shop {
namespace {

constexpr float kArrivalMetres = 0.1f;

}  // namespace

DESCRIBE(WeaponInSale) {
    FIELDS(WeaponName, WeaponArchetype, WeaponObject, BulletsObject, Damage, AttackSpeed, Price, BulletPrice);
}

DESCRIBE(AmmoShop) {
    FIELDS(Weapons, PushStrength, PushSpeed, currentWeapIndex, cameraMode, lastMovableObject);
    METHODS(InitCamera, DeInitCamera, DeInitShop, MoveWeapon, MoveWeaponImmediatly);
}

// Without a mode of its own the counter leaves the camera alone: a switch to no mode would stop the input hub too,
// and the hero would run on with the last input it had.
void AmmoShop::InitCamera() {
    if (!cameraMode) return Log::Warning("{}: the counter has no camera mode", Host().Name());
    const auto director = CameraManager::Instance();
    oldCameraMode = director->GetCurrentCameraMode();
    oldCameraTarget = director->CameraTarget;
    const Object& camera = director->ViewCamera->Host();
    oldCameraPosition = camera.Position();
    oldCameraRotation = camera.Rotation();
    director->SetMode(cameraMode);
    director->SetCameraTarget(Weapons.at(currentWeapIndex).WeaponObject);
}

// The camera is put back where it stood before the mode changes back, so that neither a blend nor the city's first
// look at it once play resumes starts from the counter, far off the island.
void AmmoShop::DeInitCamera() const {
    if (!oldCameraMode) return;
    const auto director = CameraManager::Instance();
    director->ViewCamera->Host().SetPose(oldCameraPosition, oldCameraRotation);
    director->SetCameraTarget(oldCameraTarget);
    director->SetMode(oldCameraMode);
}

void AmmoShop::DeInitShop() {
    MoveWeapon(lastMovableObject, false);
    DeInitCamera();
}

Vec3 AmmoShop::GoalOf(const Object& weapon, bool forward) const {
    Vec3 goal = weapon.LocalPosition();
    goal.x = forward ? static_cast<float>(PushStrength) : 0;
    return goal;
}

void AmmoShop::MoveWeapon(ObjectRef weapon, bool forward) { Start(Slide(weapon, forward)); }

Routine AmmoShop::Slide(ObjectRef weapon, bool forward) const {
    const Vec3 goal = GoalOf(*weapon, forward);
    for (;;) {
        weapon->SetLocalPosition(Approach(weapon->LocalPosition(), goal, PushSpeed));
        if (Distance(weapon->LocalPosition(), goal) <= kArrivalMetres) co_return;
        co_await EndOfFrame();
    }
}

void AmmoShop::MoveWeaponImmediatly(ObjectRef weapon, bool forward) {
    StopRoutines();
    weapon->SetLocalPosition(GoalOf(*weapon, forward));
}

}  // namespace Game::Shop
