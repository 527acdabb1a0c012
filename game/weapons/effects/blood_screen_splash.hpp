#pragma once

#include "game/foundation/services/service.hpp"

namespace Game::Weapons {

/// Flashes the picture beside it, and fades that out again.
class BloodScreenSplash final : public engine::Component {
public:
    static void Describe(engine::Type<BloodScreenSplash>& type);
    static engine::Ref<BloodScreenSplash> Instance() { return Service<BloodScreenSplash>::Registered(); }

    void Hit() { timeout = FadeoutTimer; }

    /// Seconds.
    float FadeoutTimer = 1;
    float MaxAlpha = 0.5f;

private:
    void OnCreate() override { Service<BloodScreenSplash>::Register(this); }
    void OnFrame() override;

    float timeout = 0;
};

}  // namespace Game::Weapons
