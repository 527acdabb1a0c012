/*
 * Turns the time left since the last Hit() into the picture's alpha, frame by frame.
 */
#include "game/weapons/effects/blood_screen_splash.hpp"

#include "engine/ui/picture.hpp"

using namespace engine;

namespace Game::Weapons {

DESCRIBE(BloodScreenSplash) {
    FIELDS(FadeoutTimer, MaxAlpha);
    METHODS(Hit);
}

void BloodScreenSplash::OnFrame() {
    const auto bloodTexture = Find<Picture>();
    Color tint = bloodTexture->Tint();
    // With 0.4 of 1 second left and MaxAlpha 0.5, alpha is 0.2. Clamping holds it at 0 once
    // timeout is negative.
    tint.a = Clamp01(timeout / FadeoutTimer) * MaxAlpha;
    bloodTexture->SetTint(tint);
    timeout -= Time::Delta();
}

}  // namespace Game::Weapons
