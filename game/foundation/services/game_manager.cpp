/*
 * Exposes the scene's switch as a field and the debug flag as state.
 */
#include "game/foundation/services/game_manager.hpp"

namespace Game::Managers {

DESCRIBE(GameManager) {
    FIELDS(IsTransformersGame);
    STATE(ShowDebugs);
}

}  // namespace Game::Managers
