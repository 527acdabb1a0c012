/*
 * Empties the bonus panel by destroying every child of its container; ShowInfo adds no lines in
 * their place.
 */
#include "game/ui/hud/bonus_info.hpp"

namespace Game::UI {

DESCRIBE(BonusInfoPrimitive) { FIELDS(IconImage, InfoText); }

DESCRIBE(BonusInfoPanelManager) {
    FIELDS(InfoPrimitivePrefab, GetBonusButton, ContentContainer);
    METHODS(ShowInfo);
}

void BonusInfoPanelManager::ShowInfo() {
    for (const auto line : ContentContainer->Children()) line->Destroy();
}

}  // namespace Game::UI
