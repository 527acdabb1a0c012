#pragma once

#include "engine/engine.hpp"

namespace Game::Character {

/// Shows an effect on the hero at each level-up on foot.
class OnLevelUpEffectEnabler final : public engine::Component {
public:
    static void Describe(engine::Type<OnLevelUpEffectEnabler>& type);

    engine::Ref<engine::Object> Effect;

private:
    void OnEnable() override;
    void OnDisable() override;

    void Activate();
};

}  // namespace Game::Character

namespace Game::UI {

/// Shows its object only while there are upgrade points to spend.
class LevelUpedButton final : public engine::Component {
private:
    void OnCreate() override;

    void Follow(int upgradePoints) { Host().SetActive(upgradePoints > 0); }
};

}  // namespace Game::UI
