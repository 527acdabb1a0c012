#pragma once

#include "game/foundation/services/service.hpp"

namespace Game::Character::Stats {

/// Turns experience into levels and upgrade points.
class LevelManager final : public engine::Component {
public:
    static void Describe(engine::Type<LevelManager>& type);
    static engine::Ref<LevelManager> Instance() { return Service<LevelManager>::Registered(); }

    /// Performs every level-up that the credit reaches.
    void AddExperience(int experience, bool useVipMultipler = false);
    /// Grants its point even at the highest level.
    void LevelUp();
    /// `experience`, grown `level` times.
    int CalculateExpForLvl(int level, int experience) const;

    int ExpForFirstLevel = 1000;
    float PercenOfExpForNextLevel = 0.1f;

    int ExpForNextLevel = 0;
    engine::Signal<> OnLevelUpAction;

private:
    void OnCreate() override;
    void UpdateExpForNextLevel();
};

}  // namespace Game::Character::Stats
