/*
 * Switches the cape's cloth off on enabling and on again after a countdown in the frame callbacks.
 */
#include "game/character/ik/cloak_resetter.hpp"

using namespace engine;

namespace Game::Character {

DESCRIBE(CloakResetter) { FIELDS(DebugLog, cloak, Frames); }

void CloakResetter::OnEnable() {
    if (!cloak) cloak = Find<Cloth>();
    if (!cloak) return;
    cloak->SetEnabled(false);
    framesToWait = Frames;
    reseted = false;
}

void CloakResetter::OnFrame() {
    // With `Frames` at 1, the first call only counts down and the second restarts the cloth.
    if (reseted || framesToWait-- > 0) return;
    cloak->SetEnabled(true);
    reseted = true;
    if (DebugLog) Log::Info("Cloak reseted");
}

}  // namespace Game::Character
