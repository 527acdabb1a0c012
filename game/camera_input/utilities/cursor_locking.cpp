/*
 * Applies LockCursor to the mouse every frame, then lets the two keys change it.
 */
#include "game/camera_input/utilities/cursor_locking.hpp"

#include "engine/input/devices.hpp"
#include "game/camera_input/utilities/debug.hpp"

using namespace engine;

namespace Game::Character::Utils {

DESCRIBE(CursorLocking) {
    FIELDS(LockCursor, LockKey, UnlockKey);
    STATE(IsLocked);
    METHODS(Lock, Unlock);
}

void CursorLocking::OnFrame() {
    SetLocked(LockCursor);
    if (!LockKey.empty() && Keys::Pressed(LockKey)) Lock();
    // Comes second, so unlocking wins when both keys go down together.
    if (!UnlockKey.empty() && Keys::Pressed(UnlockKey)) Unlock();
    *IsLocked = Compatibility::IsCursorLocked();
}

// LockCursor keeps its value, so a locked cursor is captured again once frames resume.
void CursorLocking::OnDisable() {
    Compatibility::LockCursor(false);
    Compatibility::SetCursorVisible(true);
    *IsLocked = false;
}

void CursorLocking::SetLocked(bool locked) {
    Compatibility::LockCursor(locked);
    Compatibility::SetCursorVisible(!locked);
    LockCursor = locked;
}

}  // namespace Game::Character::Utils
