/*
 * Prepares NPCs, vehicles and ragdolls for being thrown; the functions keep no state, and the
 * caller applies the force itself.
 */
#include "game/character/powers/shoving.hpp"

#include "engine/physics/body.hpp"
#include "game/city/combat/smart_humanoid_controller.hpp"
#include "game/city/npcs/base_npc.hpp"
#include "game/city/ragdolls/ragdoll_wake_uper.hpp"
#include "game/city/statuses/humanoid_status_npc.hpp"
#include "game/vehicles/car/drivable_car.hpp"
#include "game/vehicles/car/wheels.hpp"
#include "game/vehicles/drivers/dummy_driver.hpp"
#include "game/vehicles/motorcycle/drivable_motorcycle.hpp"

using namespace engine;

namespace Game::Character::Shoving {

void Provoke(Enemy::HumanoidStatusNPC& status, Ref<HitEntity> attacker) {
    // Not every NPC yields a fighter; one that does not is left as it was.
    const auto fighter = status.BaseNPC->BecomeSmart();
    if (!fighter) return;
    fighter->AddTarget(attacker);
    fighter->InitBackToDummyLogic();
}

void Loosen(Object& vehicle, Ref<HitEntity> attacker) {
    // With brake torque left on the wheels, a push would have to work against it.
    if (const auto car = vehicle.Find<Vehicle::DrivableCar>()) Vehicle::SetBrakeTorque(car->wheels, 0);
    if (const auto motorcycle = vehicle.Find<Vehicle::DrivableMotorcycle>()) {
        // Clears the constraints on the body, so that it is free to tip over.
        motorcycle->MainRigidbody()->Locks = {};
        if (motorcycle->DummyDriver) motorcycle->DummyDriver->DropRagdoll(attacker, vehicle.Up(), false);
    }
}

Ref<Object> HipsAbove(Object& bone) {
    // The search begins with the bone itself and ends with none once it passes the root.
    Ref<Object> object = bone;
    while (object && object->Name() != "hips") object = object->Parent();
    return object;
}

void KeepDown(Object& ragdoll) {
    const auto waker = ragdoll.FindInChildren<Enemy::RagdollWakeUper>();
    // A ragdoll that is already down is left alone.
    if (waker && waker->CurrentState != Enemy::RagdollState::Ragdolled) waker->SetRagdollWakeUpStatus(false);
}

}  // namespace Game::Character::Shoving
