#pragma once

#include "engine/engine.hpp"

namespace Game::Character::Utils {

/// Locks and frees the mouse by two keys, for the developers' cameras.
class CursorLocking final : public engine::Component {
public:
    static void Describe(engine::Type<CursorLocking>& type);
    /// False in a scene without one, whoever else captures the mouse.
    static inline engine::PerRun<bool> IsLocked;

    void Lock() { SetLocked(true); }
    void Unlock() { SetLocked(false); }

    bool LockCursor = false;
    /// Empty for no key.
    std::string LockKey;
    std::string UnlockKey;

private:
    void OnFrame() override;
    void OnDisable() override;

    void SetLocked(bool locked);
};

}  // namespace Game::Character::Utils
