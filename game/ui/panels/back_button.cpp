#include "game/ui/panels/back_button.hpp"

DESCRIBE(BackButton) {
    STATE(BackButtonsActive);
    METHODS(ChangeBackButtonsStatus);
}
