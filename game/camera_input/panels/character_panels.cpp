/*
 * Switches the touch widgets of the hero's panels on and off together as a panel opens or closes,
 * and lets other code find the transformation button and change its picture.
 */
#include "game/camera_input/panels/character_panels.hpp"

#include "engine/ui/picture.hpp"
#include "game/camera_input/widgets/joystick.hpp"
#include "game/camera_input/widgets/look_pads.hpp"
#include "game/foundation/services/service.hpp"

using namespace engine;

namespace Game {

void MoveAndLookWidgets::SetWidgetsEnabled(bool enabled) const {
    // The aiming pad goes off in both cases: opening a panel must not bring it up, and closing one
    // must not leave it on.
    AimJoystick->SetEnabled(false);
    RotatePad->SetEnabled(enabled);
    MoveJoystick->SetEnabled(enabled);
}

DESCRIBE(CharacterControlPanel) { MoveAndLookWidgets::DescribeFor(type); }

REGISTER_TYPE(CharacterFlyControlPanel);

DESCRIBE(SubCharacterPanel) { MoveAndLookWidgets::DescribeFor(type); }

DESCRIBE(TransformationButtonManager) { FIELDS(ButtonImage); }

Ref<TransformationButtonManager> TransformationButtonManager::Instance() {
    return Service<TransformationButtonManager>::Found();
}

void TransformationButtonManager::ChangeSprite(Ref<Sprite> sprite) { ButtonImage->SetArt(sprite); }

}  // namespace Game
