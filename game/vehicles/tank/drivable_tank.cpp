/*
 * Adds to the common vehicle a gun that comes and goes with the driver, and the harm a tank does
 * by contact. Drive mounts the gun and stores it in gunControll; GetOut and DeInit give it back.
 * Collisions hurt pedestrians, while cars are dealt with through a separate call.
 */
#include "game/vehicles/tank/drivable_tank.hpp"

#include "engine/physics/wheel.hpp"
#include "engine/render/mesh_view.hpp"
#include "game/character/player/player.hpp"
#include "game/city/statuses/base_status_npc.hpp"
#include "game/city/statuses/driver_status.hpp"
#include "game/vehicles/body/vehicle_gun.hpp"
#include "game/vehicles/damage/vehicle_status.hpp"
#include "game/vehicles/tank/tank_gun_controller.hpp"

using namespace engine;

namespace Game::Vehicle {

using GlobalComponent::PoolManager;

DESCRIBE(DrivableTank) {
    FIELDS(GunController, WheelTransformLeft, WheelTransformsRight, WheelCollidersLeft, WheelCollidersRight,
           UselessGearTransformsLeft, UselessGearTransformsRight, TrackBoneTransformsLeft, TrackBoneTransformsRight,
           TrackObjectLeft, TrackObjectRight, ExhaustGasPoint, Tower, MainGun, MainGunOut);
    STATE(gunControll);
}

REGISTER_TYPE(DrivableTankForTransformer);

void DrivableTankForTransformer::Init() {
    InitStatus(false);
    InitBody();
}

void DrivableTank::Drive(Ref<Character::Player> driver) {
    DrivableVehicle::Drive(driver);
    // The gun is mounted once the base class has taken the driver in.
    MountGun(*this, GunController, gunControll, driver);
}

void DrivableTank::GetOut() {
    DrivableVehicle::GetOut();
    ReturnMountedGun(gunControll);
}

void DrivableTank::DeInit() {
    DrivableVehicle::DeInit();
    // Returned here too, so that giving back the gun does not depend on GetOut having run.
    ReturnMountedGun(gunControll);
}

void DrivableTank::OnCollisionSpecific(const Collision& collision) {
    const auto npc = collision.object ? collision.object->Find<Enemy::BaseStatusNPC>() : nullptr;
    // The first contact is read below, so an empty list must end the call.
    if (!npc || collision.contacts.empty()) return;
    const Contact& contact = collision.contacts.front();
    npc->OnHit(DamageType::Collision, CurrentDriver, 100, contact.point, contact.normal);
}

void DrivableTank::ExplosionCollisionCar(Ref<VehicleStatus> car) const {
    // The vehicle is sought upwards from its status, and its position serves as the point of the
    // hit; without a vehicle there is no damage.
    const auto body = car->FindInParents<DrivableVehicle>();
    if (body) car->OnHit(DamageType::Collision, CurrentDriver, 100000, body->Host().Position(), kZero);
}

}  // namespace Game::Vehicle
