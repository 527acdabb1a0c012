/*
 * Credits experience to the wallet and turns it into levels once it reaches ExpForNextLevel. The
 * wallet holds the level and the experience, and only the threshold lives here, so OnCreate
 * derives it from the wallet's level. AddExperience calls LevelUp and then itself with what is
 * left over, until the rest is below the threshold.
 */
#include "game/missions/progression/level_manager.hpp"

#include "game/foundation/services/game_manager.hpp"
#include "game/missions/progression/player_info_manager.hpp"
#include "game/missions/quests/game_event_manager.hpp"

using namespace engine;

namespace Game::Character::Stats {

DESCRIBE(LevelManager) {
    FIELDS(ExpForFirstLevel, PercenOfExpForNextLevel);
    STATE(ExpForNextLevel);
    METHODS(AddExperience);
}

void LevelManager::OnCreate() {
    Service<LevelManager>::Register(this);
    UpdateExpForNextLevel();
}

// With the default fields, level 1 gives 1100 and level 2 gives 1210; each step drops the
// fraction.
int LevelManager::CalculateExpForLvl(int level, int experience) const {
    for (int i = 0; i < level; ++i) {
        const auto before = static_cast<float>(experience);
        experience = static_cast<int>(PercenOfExpForNextLevel * before + before);
    }
    return experience;
}

void LevelManager::UpdateExpForNextLevel() {
    ExpForNextLevel = CalculateExpForLvl(PlayerInfoManager::Level(), ExpForFirstLevel);
}

void LevelManager::AddExperience(int experience, bool useVipMultipler) {
    PlayerInfoManager::Instance()->ChangeInfoValue(PlayerInfoType::Experience, experience, useVipMultipler);
    if (PlayerInfoManager::Experience() < ExpForNextLevel) return;

    LevelUp();
    // Taken before the threshold moves: at level 1, 1250 points against 1100 carry 150 towards the
    // next 1210.
    const int carry = PlayerInfoManager::Experience() - ExpForNextLevel;
    UpdateExpForNextLevel();
    PlayerInfoManager::SetExperience(0);
    // The carry already includes any VIP bonus, so it is added without one.
    AddExperience(carry);
}

void LevelManager::LevelUp() {
    PlayerInfoManager::SetUpgradePoints(PlayerInfoManager::UpgradePoints() + 1);
    PlayerInfoManager::SetLevel(PlayerInfoManager::Level() + 1);
    GlobalComponent::Qwest::GameEventManager::Instance()->Event().GetLevelEvent(PlayerInfoManager::Level());
    OnLevelUpAction();
    if (*Managers::GameManager::ShowDebugs) Log::Info("new lvl: {}", PlayerInfoManager::Level());
}

}  // namespace Game::Character::Stats
