#include "game/devtools/demos/demo_characters.hpp"

#include "engine/input/devices.hpp"
#include "engine/render/mesh_view.hpp"
#include "game/camera_input/director/camera_manager.hpp"
#include "game/camera_input/input/game_input.hpp"
#include "game/camera_input/input/input_manager.hpp"
#include "game/camera_input/input/input_wrapper.hpp"
#include "game/foundation/services/service.hpp"

using namespace engine;
using Game::Character::CameraManager;
using Game::Character::InputManager;
using Game::Character::InputPreset;
using Game::Character::InputType;
using ModeType = Game::Character::Modes::Type;

namespace Game::Demo {
namespace {

constexpr float kWalkFactor = 0.5f;
constexpr float kSprintFactor = 1.5f;
/// The least squared stick length at which sprinting counts.
constexpr float kSprintThreshold = 0.5f;
/// Metres a step at full stick.
constexpr float kStepLength = 0.1f;
/// Squared metres from the waypoint at which the marker stops.
constexpr float kArrivedSquared = 1;

}  // namespace

REGISTER_TYPE(DummyPlayer);

void DummyPlayer::OnStart() {
    if (const auto director = CameraManager::Instance()) cam = director->ViewCamera->Host();
    inputManager = InputManager::Instance();
    targetPos = Host().Position();
}

void DummyPlayer::OnStep() {
    const auto director = CameraManager::Instance();
    const auto mode = director ? director->GetCurrentCameraMode() : nullptr;
    if (!inputManager || !inputManager->IsValid() || !mode || !cam) return;
    switch (mode->Type()) {
        case ModeType::ThirdPerson: return ThirdPersonStep();
        case ModeType::RTS: inputManager->SetInputPreset(InputPreset::RTS); return RPGStep();
        case ModeType::RPG: return RPGStep();
        default: return;
    }
}

void DummyPlayer::ThirdPersonStep() {
    inputManager->SetInputPreset(InputPreset::ThirdPerson);
    const Vec2 stick = inputManager->GetInput(InputType::Move, Vec2());
    Vec3 move = LimitLength(Normalized(Flat(cam->Forward())) * stick.y + cam->Right() * stick.x, 1);
    if (inputManager->GetInput(InputType::Walk, false)) move *= kWalkFactor;
    const bool sprinting = LengthSquared(move) > kSprintThreshold && inputManager->GetInput(InputType::Sprint, false);
    if (sprinting) move *= kSprintFactor;
    const bool aiming = inputManager->GetInput(InputType::Aim, false);
    const auto mode = CameraManager::Instance()->GetCurrentCameraMode();
    mode->SetCameraConfigMode(sprinting ? "Sprint" : aiming ? "Aim" : "Default");
    Host().Move(move * kStepLength);
    if (move != kZero) Host().SetRotation(Facing(Flat(move)));
    if (aiming && Flat(cam->Forward()) != kZero) Host().SetRotation(Facing(Flat(cam->Forward())));
}

void DummyPlayer::RPGStep() {
    inputManager->SetInputPreset(InputPreset::RPG);
    if (const auto waypoint = inputManager->TryGetInput<Vec3>(InputType::WaypointPos)) targetPos = *waypoint;
    const Vec3 toTarget = targetPos - Host().Position();
    if (LengthSquared(toTarget) <= kArrivedSquared) return;
    if (Flat(toTarget) != kZero) Host().SetRotation(Facing(Flat(toTarget)));
    // The speed is in proportion to the distance, so the marker slows as it arrives.
    Host().Move(toTarget * Time::Delta());
}

DESCRIBE(RTSProjector) {
    FIELDS(AnimTimeout, Distance, FovMax, FovMin);
    STATE(timeout);
    METHODS(Enable, Disable);
}

Ref<RTSProjector> RTSProjector::Instance() { return Service<RTSProjector>::Registered(); }

void RTSProjector::OnCreate() {
    Service<RTSProjector>::Register(this);
    projector = FindInChildren<MeshView>();
}

void RTSProjector::Enable() {
    if (projector) projector->SetEnabled(true);
}

void RTSProjector::Disable() {
    if (projector) projector->SetEnabled(false);
}

void RTSProjector::Project(Vec3 position, Color color) {
    if (!projector) return;
    projector->OwnMaterial().Color = color;
    projector->OwnMaterial().Emission = color;
    Enable();
    SetFieldOfView(FovMax);
    timeout = AnimTimeout;
    Host().SetPosition(position + kUp * Distance);
}

void RTSProjector::OnFrame() {
    timeout -= Time::Delta();
    if (timeout <= 0) return SetFieldOfView(FovMax);
    // Two shrinking pulses.
    const float t = timeout / AnimTimeout;
    const float f = t > 0.5f ? t - 0.5f : t;
    SetFieldOfView(FovMin + 2 * f * (FovMax - FovMin));
}

void RTSProjector::SetFieldOfView(float degrees) {
    if (!projector) return;
    // The ring is a disc of one metre across, lying `Distance` below the marker.
    const float across = 2 * Distance * std::tan(Radians(degrees) / 2);
    projector->Host().SetLocalScale({across, 1, across});
}

REGISTER_TYPE(TestCustomInput);

void TestCustomInput::OnFrame() {
    const auto hub = InputManager::Instance();
    if (!hub) return;
    hub->ResetInputArray();
    const auto custom = hub->GetInputPresetCurrent().As<Character::CustomInput>();
    if (!custom) return;
    custom->OnZoom(Character::InputWrapper::GetAxis("Mouse ScrollWheel"));
    if (Keys::Released("Mouse1")) {
        if (const auto point = Character::GameInput::FindWaypointPosition(Mouse::Position()))
            custom->OnWaypoint(*point);
    }
    if (Keys::Held("Mouse1")) custom->OnPan(Mouse::Position());
}

DESCRIBE(SpawnDespawn) {
    FIELDS(Character, current, position);
    METHODS(Spawn, Despawn);
}

void SpawnDespawn::Spawn() {
    if (!Character) return;
    current = Character->Copy(position, Quat());
    if (!current) return;
    const auto director = CameraManager::Instance();
    if (!director) return;
    director->SetCameraTarget(current);
    director->ResetCameraMode();
}

void SpawnDespawn::Despawn() {
    if (current) {
        position = current->Position();
        current->Destroy();
        current = nullptr;
    }
    if (const auto director = CameraManager::Instance()) director->SetMode(Ref<Character::CameraMode>());
}

}  // namespace Game::Demo
