#pragma once

#include "game/foundation/pools/pool_manager.hpp"
#include "game/vehicles/body/drivable_vehicle.hpp"

// The gun of a tank, a helicopter, an aircraft or a walking machine: taken from its pool when a driver gets in, and
// given back when the driver gets out or the vehicle goes back to its own pool.

namespace Game::Vehicle {

/// Takes a gun made from `prefab` and mounts it on `vehicle` for `driver`, unless there is no prefab or the vehicle
/// already has its gun. The gun is shut down whenever it goes back to its pool.
template <class Gun, class Body>
void MountGun(Body& vehicle, engine::Ref<engine::Object> prefab, engine::Ref<Gun>& gun,
              engine::Ref<Character::Player> driver) {
    if (!prefab || gun) return;
    const auto pools = GlobalComponent::PoolManager::Instance();
    gun = pools->GetFromPool<Gun>(prefab);
    pools->AddBeforeReturnEvent(gun,
                                {&vehicle, "gun", [mounted = gun](engine::Ref<engine::Object>) { mounted->DeInit(); }});
    Mount(gun->Host(), vehicle.Host());
    gun->Init(vehicle, driver);
}

/// Gives the mounted gun, if any, back to its pool.
template <class Gun>
void ReturnMountedGun(engine::Ref<Gun>& gun) {
    GlobalComponent::PoolManager::Instance()->ReturnToPool(std::exchange(gun, nullptr));
}

}  // namespace Game::Vehicle
