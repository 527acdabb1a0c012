/*
 * Pushes the wheels off a wreck to both sides, and after a delay puts them back and returns the
 * wreck to its pool. The poses recorded by the first Init link the two halves.
 */
#include "game/vehicles/damage/destroyed_car.hpp"

#include "game/foundation/pools/pool_manager.hpp"

using namespace engine;

namespace Game::Vehicle {

DESCRIBE(DestroyedCar) { FIELDS(LeftWheels, RightWheels, WheelPushStrength); }

void DestroyedCar::Init() {
    // Recorded once, while the wheels are still attached; later uses rely on the same poses.
    if (startedTranforms.empty()) {
        Remember(LeftWheels);
        Remember(RightWheels);
    }
    ThrowOff(LeftWheels, -Host().Right());
    ThrowOff(RightWheels, Host().Right());
}

void DestroyedCar::Remember(const std::vector<Ref<Body>>& wheels) {
    for (const auto& wheel : wheels) {
        Object& object = wheel->Host();
        startedTranforms.push_back({object, object.LocalPosition(), object.LocalRotation()});
    }
}

void DestroyedCar::ThrowOff(const std::vector<Ref<Body>>& wheels, Vec3 direction) {
    for (const auto& wheel : wheels) {
        // Detached wheels no longer follow the wreck, so DeInitAfter has to gather them one by
        // one.
        wheel->Host().SetParent({});
        wheel->AddForce(direction * WheelPushStrength);
    }
}

Routine DestroyedCar::DeInitAfter(float delay) {
    co_await Seconds(delay);
    // The wheels go back on before the pool gets the wreck, so that its next user finds it whole.
    for (const auto& [wheel, position, rotation] : startedTranforms) {
        wheel->SetParent(Host(), Keep::Local);
        wheel->SetLocalPose(position, rotation);
    }
    GlobalComponent::PoolManager::Instance()->ReturnToPool(this);
}

}  // namespace Game::Vehicle
