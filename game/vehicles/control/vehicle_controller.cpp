/*
 * Attaches driving logic to a vehicle, runs it on each step and detaches it again. Init borrows
 * the seat model from the pool, stores the body and the vehicle, and sets up controls, camera and
 * engine sound. Release clears those references and gives the model back. The vehicle reference
 * doubles as a switch: OnStep does nothing while it is null.
 */
#include "game/vehicles/control/vehicle_controller.hpp"

#include "engine/audio/speaker.hpp"
#include "engine/physics/body.hpp"
#include "game/camera_input/director/camera_manager.hpp"
#include "game/camera_input/panels/controls.hpp"
#include "game/character/player/player.hpp"
#include "game/character/riding/player_interactions_manager.hpp"
#include "game/character/sensors/water_sensor.hpp"
#include "game/foundation/pools/pool_manager.hpp"
#include "game/ui/hud/danger_indicator.hpp"
#include "game/vehicles/body/drivable_vehicle.hpp"
#include "game/vehicles/car/car_specific.hpp"

using namespace engine;

namespace Game::Vehicle {

DESCRIBE(VehicleController) {
    FIELDS(CameraModeType, ConfigName, VehicleType, EngineAudioSource, BrakeAudioSource);
    STATE(IsInitialized, VehicleSpecific, engineEnabled);
}

void VehicleController::Init(Vehicle::DrivableVehicle& drivableVehicle) {
    if (drivableVehicle.VehicleSpecificPrefab) VehicleSpecific = VehicleSpecific::TakeFor(drivableVehicle, Host());
    MainRigidbody = drivableVehicle.MainRigidbody();
    // Read before ApplyCenterOfMass is called below, so that the centre the body came with stays
    // known.
    primordialCenterOfMass = MainRigidbody->CenterOfMass();
    // Must be set before StartEngineSound, which reaches the sounds through it.
    DrivableVehicle = drivableVehicle;
    Controls::SetControlsByVehicle(GetVehicleType());
    SetCameraFollowTarget(drivableVehicle);
    player = Character::PlayerInteractionsManager::CurrentPlayer();
    drivableVehicle.ApplyCenterOfMass(drivableVehicle.VehiclePoints.CenterOfMass);
    StartEngineSound();
    IsInitialized = true;
}

void VehicleController::StartEngineSound() {
    const auto sounds = DrivableVehicle->SoundsPrefab;
    // An empty sound list means silence, even if the seat model has a clip of its own.
    if (!EngineAudioSource || !sounds || sounds->EngineSounds.empty()) return;
    const auto ofModel = CarSpecific::FirstEngineSound(DrivableVehicle->VehicleSpecificPrefab);
    EngineAudioSource->SetClip(ofModel ? ofModel : sounds->EngineSounds.front());
    EngineAudioSource->Play();
}

void VehicleController::SetCameraFollowTarget(Vehicle::DrivableVehicle& drivableVehicle) {
    const auto director = Character::CameraManager::Instance();
    director->SetCameraTarget(drivableVehicle.Host());
    // The mode comes first, because the config goes to whichever mode is then current.
    director->SetMode(CameraModeType);
    director->GetCurrentCameraMode()->SetCameraConfigMode(ConfigName);
}

void VehicleController::DeInit(std::function<void()> callbackAfterDeInit) {
    Release();
    // Runs after Release, so the callback finds the controller already detached from its vehicle.
    if (callbackAfterDeInit) callbackAfterDeInit();
}

void VehicleController::Abandon() {
    CancelCalls();
    Release();
}

void VehicleController::Release() {
    IsInitialized = false;
    if (EngineAudioSource) EngineAudioSource->SetClip(nullptr);
    MainRigidbody = nullptr;
    DrivableVehicle = nullptr;
    // The exchange clears the field before the pool gets the model, so a second Release passes
    // null instead of the same model.
    GlobalComponent::PoolManager::Instance()->ReturnToPool(std::exchange(VehicleSpecific, nullptr));
}

void VehicleController::OnStep() {
    if (!DrivableVehicle) return;
    if (player) {
        player->Stamina().DoFixedUpdate();
        player->Health->DoFixedUpdate();
    }
    if (DrivableVehicle->DeepInWater && DrivableVehicle->WaterSensor->InWater()) {
        Drowning();
        if (player) UI::DangerIndicator::Instance()->Activate("You are drowning.");
    } else {
        // Called on every step outside deep water, so the engine comes back without any event for
        // leaving the water.
        EnableEngine();
        if (player) UI::DangerIndicator::Instance()->Deactivate();
    }
}

}  // namespace Game::Vehicle
