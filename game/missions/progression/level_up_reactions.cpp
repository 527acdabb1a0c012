/*
 * Reacts to progress on screen: one component shows its effect on OnLevelUpAction, the other shows
 * or hides its object by the wallet's upgrade points.
 */
#include "game/missions/progression/level_up_reactions.hpp"

#include "game/character/riding/player_interactions_manager.hpp"
#include "game/missions/progression/level_manager.hpp"
#include "game/missions/progression/player_info_manager.hpp"

namespace Game::Character {

DESCRIBE(OnLevelUpEffectEnabler) { FIELDS(Effect); }

void OnLevelUpEffectEnabler::OnEnable() {
    Effect->SetActive(false);
    Stats::LevelManager::Instance()->OnLevelUpAction.Add(this, &OnLevelUpEffectEnabler::Activate);
}

// The level manager may already be unregistered here, so it is checked first.
void OnLevelUpEffectEnabler::OnDisable() {
    if (const auto levels = Stats::LevelManager::Instance()) levels->OnLevelUpAction.RemoveAll(this);
}

void OnLevelUpEffectEnabler::Activate() {
    if (!PlayerInteractionsManager::Instance()->inVehicle) Effect->SetActive(true);
}

}  // namespace Game::Character

namespace Game::UI {

REGISTER_TYPE(LevelUpedButton);

void LevelUpedButton::OnCreate() {
    using Character::PlayerInfoManager;
    PlayerInfoManager::Instance()->AddOnValueChangedEvent(Character::PlayerInfoType::UpgradePoints,
                                                          {this, &LevelUpedButton::Follow});
    // The listener hears only changes, so the present value is applied once here. Subscribing in
    // OnCreate rather than OnEnable lets a button that starts hidden hear of new points.
    Follow(PlayerInfoManager::UpgradePoints());
}

}  // namespace Game::UI
