#pragma once

#include "engine/animation/cloth.hpp"

namespace Game::Character {

/// Restarts a cape's cloth whenever the cape is enabled, once its wearer has been put in place.
class CloakResetter final : public engine::Component {
public:
    static void Describe(engine::Type<CloakResetter>& type);

    bool DebugLog = false;
    engine::Ref<engine::Cloth> cloak;
    /// How long the cloth stays off.
    int Frames = 1;

private:
    void OnEnable() override;
    void OnFrame() override;

    int framesToWait = 0;
    bool reseted = true;
};

}  // namespace Game::Character
