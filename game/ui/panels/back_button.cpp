/*
 * Describes the button and the run-wide flag as state, and exposes the flag's setter.
 */
#include "game/ui/panels/back_button.hpp"

DESCRIBE(BackButton) {
    STATE(BackButtonsActive, _button);
    METHODS(ChangeBackButtonsStatus);
}
