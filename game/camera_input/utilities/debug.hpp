#pragma once

#include "engine/engine.hpp"

/// Helpers for objects that may be missing, in which case they do nothing.
namespace Game::Character::Utils::Compatibility {

void SetActive(engine::Ref<engine::Object> object, bool status);
bool IsActive(engine::Ref<engine::Object> object);
/// All below it, and then the object itself.
void SetActiveRecursively(engine::Ref<engine::Object> object, bool status);
/// Switches the meshes on and below it.
void SetVisible(engine::Ref<engine::Object> object, bool status, bool includeInactive);
void EnableCollider(engine::Ref<engine::Object> object, bool status);
void Destroy(engine::Ref<engine::Object> object);

void SetCursorVisible(bool status);
void LockCursor(bool status);
bool IsCursorLocked();

}  // namespace Game::Character::Utils::Compatibility

/// The same helpers, and aids for finding faults.
namespace Game::Character::Utils::Debug {

using namespace Compatibility;

void Assert(bool condition, std::string_view message);

template <class... Args>
void Log(fmt::format_string<Args...> format, Args&&... args) {
    engine::Log::Info(format, std::forward<Args>(args)...);
}

/// The mean of the middles of its meshes; else the middle of its first skin; else its position.
engine::Vec3 GetCentroid(const engine::Object& object);

}  // namespace Game::Character::Utils::Debug
