#include "game/vehicles/car/car_specific.hpp"

#include "engine/animation/animator.hpp"
#include "engine/audio/sound.hpp"
#include "engine/render/mesh_view.hpp"
#include "game/foundation/pools/pool_manager.hpp"
#include "game/foundation/utilities/game_utils.hpp"
#include "game/vehicles/body/drivable_vehicle.hpp"

using namespace engine;

namespace Game::Vehicle {
namespace {

constexpr const char* LeftDoorOpenTrigger = "LeftOpen";
constexpr const char* RightDoorOpenTrigger = "RightOpen";
constexpr const char* EnterInCarAnimatorBool = "EnterInCar";
/// A door turned by less than this is shut.
constexpr float kShutDegrees = 0.5f;

}  // namespace

DESCRIBE(CarSpecific) {
    FIELDS(CarAnimator, GetOutAnimationTime, PitchOffset, Taillights, GearShiftSound, EngineSounds, BrakeSound,
           BodyRenderers, ClosedCabin);
}

Ref<Sound> CarSpecific::FirstEngineSound(Ref<VehicleSpecific> model) {
    const auto car = model.As<CarSpecific>();
    return car && !car->EngineSounds.empty() ? car->EngineSounds.front() : nullptr;
}

void CarSpecific::PaintLike(DrivableVehicle& body) { body.ChangeBodyColor(BodyRenderers); }

void CarSpecific::DeInit() {
    for (const auto& light : Taillights) light->SetActive(false);
    const auto prefab = GlobalComponent::PoolManager::Instance()->PrefabOf(this);
    const auto original = prefab ? prefab->Find<CarSpecific>() : nullptr;
    if (!original || !original->CarAnimator || !CarAnimator) return;
    GameUtils::CopyTransforms(original->CarAnimator->Host(), CarAnimator->Host());
    CarAnimator->Rebind();
}

void CarSpecific::AnimateDoor(VehicleDoor door, bool isGettingIn) {
    if (!CarAnimator) return;
    CarAnimator->SetBool(EnterInCarAnimatorBool, isGettingIn);
    CarAnimator->Raise(door == VehicleDoor::LeftDoor ? LeftDoorOpenTrigger : RightDoorOpenTrigger);
}

bool CarSpecific::ShutsInDriver() const {
    return ClosedCabin && std::ranges::all_of(BodyRenderers, [](const Ref<MeshDrawer>& part) {
               return !part || Angle(part->Host().LocalRotation(), kNoRotation) < kShutDegrees;
           });
}

}  // namespace Game::Vehicle
