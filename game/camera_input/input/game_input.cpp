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

/// The button behind each of the game's slots.
constexpr std::pair<InputType, std::string_view> kButtons[]{
    {InputType::Reset, "Reset"},         {InputType::Aim, "Aim"},      {InputType::Fire, "Fire"},
    {InputType::Crouch, "Crouch"},       {InputType::Walk, "Walk"},    {InputType::Jump, "Jump"},
    {InputType::Sprint, "Sprint"},       {InputType::MeleeArm, "Jab"}, {InputType::MeleeFoot, "Cross"},
    {InputType::ShootRope, "ShootRope"}, {InputType::Fly, "Fly"},      {InputType::Action, "Action"},
};

Vec2 Axes(std::string_view horizontal, std::string_view vertical) {
    return {Controls::GetAxis(horizontal), Controls::GetAxis(vertical)};
}

}  // namespace

void GameInput::SetInput(InputArray& inputs, InputType type, InputSlot::Boxed value) {
    InputSlot& slot = inputs.at(static_cast<int>(type));
    if (slot.Enabled) slot.Write(value);
}

void GameInput::SetMove(InputArray& inputs, Vec2 stick) {
    padFilter.AddSample(stick);
    SetInput(inputs, InputType::Move, padFilter.GetValue());
}

std::optional<Vec3> GameInput::FindWaypointPosition(Vec2 screenPoint) {
    const Ray ray = CameraManager::Instance()->ViewCamera->ScreenRay(screenPoint);
    const std::vector<Hit> hits = Physics::CastRayAll(ray, kInfinity, LayerMask::All());
    if (hits.empty()) return std::nullopt;

    const Ref<CameraCollision> collision = CameraCollision::Instance();
    for (const Hit& hit : hits) {
        if (collision->GetCollisionClass(*hit.collider) == ViewCollision::CollisionClass::Collision) return hit.point;
    }
    return kZero;
}

REGISTER_TYPE(ThirdPersonInput);

void ThirdPersonInput::UpdateInput(InputArray& inputs) {
    const Vec2 stick = Axes("Horizontal_R", "Vertical_R");
    const bool byMouse = stick == Vec2() && *Utils::CursorLocking::IsLocked;
    SetInput(inputs, InputType::Rotate, byMouse ? Axes("Mouse X", "Mouse Y") : stick);
    SetMove(inputs, Axes("Horizontal", "Vertical"));
    for (const auto& [slot, button] : kButtons) SetInput(inputs, slot, Controls::GetButton(button));
}

DESCRIBE(CustomInput) {
    METHODS(OnPan, OnZoom, OnRotate, OnMove, OnAim, OnFire, OnCrouch, OnWalk, OnSprint, OnJump, OnDie, OnWaypoint);
}

void CustomInput::OnWaypoint(Vec3 /*ignored*/) {
    if (const auto point = FindWaypointPosition(Mouse::Position())) Write(InputType::WaypointPos, *point);
}

void CustomInput::Write(InputType type, InputSlot::Boxed value) {
    InputManager::Instance()->GetInput(type).Write(value);
}

}  // namespace Game::Character
