#include "game/vehicles/car/drivable_car.hpp"

#include "engine/physics/body.hpp"
#include "game/foundation/pools/pool_manager.hpp"
#include "game/vehicles/car/car_specific.hpp"
#include "game/vehicles/car/wheels.hpp"

using namespace engine;

namespace Game::Vehicle {

using GlobalComponent::PoolManager;

DESCRIBE(DrivableCar) {
    FIELDS(HasEnterAnim, HasExitAnim);
    STATE(wheels, whileDoorOpenLock);
}

REGISTER_TYPE(DrivableCarForTransformer);

void DrivableCarForTransformer::Init() {
    InitStatus(false);
    InitBody();
}

void DrivableCar::OnCreate() {
    DrivableVehicle::OnCreate();
    steeringWheels = Find<SteeringWheels>();
    if (!steeringWheels) Log::Warning("Drivable car without steeringWheels");
    wheels = FindAllInChildren<Wheel>(Inactive::Include);
    if (wheels.empty()) Log::Error("Drivable car without wheels");
}

void DrivableCar::DeInit() {
    // Whoever takes it from the pool next may leave it parked.
    SetMotorTorque(wheels, 0);
    ReturnDoorModel();
    DrivableVehicle::DeInit();
}

void DrivableCar::Drive(Ref<Character::Player> driver) {
    ReturnDoorModel();
    DrivableVehicle::Drive(driver);
}

bool DrivableCar::IsAbleToEnter() const {
    return !whileDoorOpenLock && DrivableVehicle::IsAbleToEnter() && !DeepInWater;
}

void DrivableCar::CheckLocationOnGround() { OnGround = AnyGrounded(wheels); }

void DrivableCar::ApplyStabilization(float force) {
    if (!OnGround) return;
    const Vec3 center = VehiclePoints.CenterOfMass ? VehiclePoints.CenterOfMass->Position() : Host().Position();
    float lean = 0;
    for (const auto& wheel : wheels) {
        const Vec3 mount = wheel->Host().Position();
        lean += Distance(wheel->HubPosition(), mount) / wheel->Travel * Dot(center - mount, Host().Right());
    }
    MainRigidbody()->AddLocalTorque(kForward * (lean * force));
}

void DrivableCar::OpenVehicleDoor(VehicleDoor door, bool isGettingIn) {
    if (controller || vehicleSpecific || !VehicleSpecificPrefab) return;
    vehicleSpecific = VehicleSpecific::TakeFor(*this, Host());
    whileDoorOpenLock = true;
    PoolManager::Instance()->AddBeforeReturnEvent(vehicleSpecific, {this, &DrivableCar::OnDoorModelReturn});
    ShowSimpleModel(false);

    const auto car = vehicleSpecific.As<CarSpecific>();
    if (car) car->AnimateDoor(door, isGettingIn);
    doorRoutine = Start(KeepDoorModel(car ? car->GetOutAnimationTime : 1));
}

Routine DrivableCar::KeepDoorModel(float seconds) {
    co_await Seconds(seconds / 2);
    whileDoorOpenLock = false;
    co_await Seconds(seconds / 2);
    ReturnDoorModel();
}

void DrivableCar::ReturnDoorModel() { PoolManager::Instance()->ReturnToPool(vehicleSpecific); }

// The pool may hand the same object out as the seat model at once, so the timed return ends here.
void DrivableCar::OnDoorModelReturn(Ref<Object> /*model*/) {
    doorRoutine.Stop();
    whileDoorOpenLock = false;
    vehicleSpecific = nullptr;
    if (!controller) ShowSimpleModel(true);
}

}  // namespace Game::Vehicle
