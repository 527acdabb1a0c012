/*
 * Gives the presets their way into the slots and defines two of them. `ThirdPersonInput` polls the
 * on-screen controls on each update and writes through `SetInput`, which respects `Enabled`.
 * `CustomInput` has an empty update; its handlers write straight to the hub's slots whenever they
 * are called.
 */
#include "game/camera_input/input/game_input.hpp"

#include "engine/input/devices.hpp"
#include "engine/physics/collider.hpp"
#include "game/camera_input/collision/camera_collision.hpp"
#include "game/camera_input/director/camera_manager.hpp"
#include "game/camera_input/input/input_manager.hpp"
#include "game/camera_input/panels/controls.hpp"
#include "game/camera_input/utilities/cursor_locking.hpp"

using namespace engine;

namespace Game::Character {
namespace {

using Names = ThirdPersonInput;

/// The button behind each of the game's slots.
constexpr std::pair<InputType, std::string_view> kButtons[]{
    {InputType::Reset, Names::ResetName},     {InputType::Aim, Names::AimName},
    {InputType::Fire, Names::FireName},       {InputType::Crouch, Names::CrouchName},
    {InputType::Walk, Names::WalkName},       {InputType::Jump, Names::JumpName},
    {InputType::Sprint, Names::SprintName},   {InputType::MeleeArm, Names::JabName},
    {InputType::MeleeFoot, Names::CrossName}, {InputType::ShootRope, Names::ShootRopeName},
    {InputType::Fly, Names::FlyName},         {InputType::Action, Names::ActionName},
};

Vec2 Axes(std::string_view horizontal, std::string_view vertical) {
    return {Controls::GetAxis(horizontal), Controls::GetAxis(vertical)};
}

}  // namespace

void GameInput::SetInput(InputArray& inputs, InputType type, InputSlot::Boxed value) {
    InputSlot& slot = inputs.at(static_cast<int>(type));
    if (slot.Enabled) slot.Write(value);
}

// The filter is fed even while `Move` is disabled, and it needs the zeros of a resting stick to
// settle. After a long full push, the first zero leaves about 0.6 of it and the second about 0.35.
void GameInput::SetMove(InputArray& inputs, Vec2 stick) {
    padFilter.AddSample(stick);
    SetInput(inputs, InputType::Move, padFilter.GetValue());
}

std::optional<Vec3> GameInput::FindWaypointPosition(Vec2 screenPoint) {
    const Ray ray = CameraManager::Instance()->ViewCamera->ScreenRay(screenPoint);
    const std::vector<Hit> hits = Physics::CastRayAll(ray, kInfinity, LayerMask::All());
    if (hits.empty()) return std::nullopt;

    const Ref<CameraCollision> collision = CameraCollision::Instance();
    // The first match ends the search, so it is the nearest only as long as `CastRayAll` orders
    // its hits by distance.
    for (const Hit& hit : hits) {
        if (collision->GetCollisionClass(*hit.collider) == ViewCollision::CollisionClass::Collision) return hit.point;
    }
    return kZero;
}

REGISTER_TYPE(ThirdPersonInput);

void ThirdPersonInput::UpdateInput(InputArray& inputs) {
    const Vec2 stick = Axes(HorizontalRName, VerticalRName);
    const bool byMouse = stick == Vec2() && *Utils::CursorLocking::IsLocked;
    SetInput(inputs, InputType::Rotate, byMouse ? Axes(MouseXName, MouseYName) : stick);
    SetMove(inputs, Axes(HorizontalName, VerticalName));
    // Released buttons are written too, as a valid false. `Pan`, `Zoom`, `Die` and `WaypointPos`
    // are not in the table, so this preset leaves them unwritten.
    for (const auto& [slot, button] : kButtons) SetInput(inputs, slot, Controls::GetButton(button));
}

DESCRIBE(CustomInput) {
    METHODS(OnPan, OnZoom, OnRotate, OnMove, OnAim, OnFire, OnCrouch, OnWalk, OnSprint, OnJump, OnDie, OnWaypoint);
}

void CustomInput::OnWaypoint(Vec3 /*ignored*/) {
    if (const auto point = FindWaypointPosition(Mouse::Position())) Write(InputType::WaypointPos, *point);
}

// The hub does not clear the slots while this preset is current, so a value stays until the next
// call: a button needs its false on release.
void CustomInput::Write(InputType type, InputSlot::Boxed value) {
    InputManager::Instance()->GetInput(type).Write(value);
}

}  // namespace Game::Character
