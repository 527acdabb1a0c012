/*
 * Runs the clock and the fades that camera effects share. Play rewinds the clock, and each
 * PostUpdate advances it, works out the fade, ends or loops the effect past Length and then calls
 * OnUpdate, where a subclass moves the view with the help of Faded.
 */
#include "game/camera_input/effects/camera_effect.hpp"

#include "game/camera_input/director/camera_manager.hpp"
#include "game/camera_input/effects/effect_manager.hpp"
#include "game/camera_input/utilities/interpolation.hpp"

using namespace engine;

namespace Game::Character::CameraEffects {

DESCRIBE(CameraEffect) {
    FIELDS(Loop, Length, FadeIn, FadeOut);
    GETTERS(Playing);
    METHODS(Play, Stop);
}

void CameraEffect::OnStart() {
    // Init sets viewCamera, so an effect that the manager created and registered itself is not
    // registered a second time here.
    if (viewCamera) return;
    EffectManager::Instance()->Register(this);
    Init();
}

void CameraEffect::Init() {
    playing = false;
    viewCamera = CameraManager::Instance()->ViewCamera;
}

void CameraEffect::Play() {
    timeout = 0;
    playing = true;
    FadeIn = Clamp(FadeIn, 0, Length);
    FadeOut = Clamp(FadeOut, 0, Length);
    OnPlay();
}

void CameraEffect::Stop() {
    playing = false;
    OnStop();
}

void CameraEffect::Delete() { EffectManager::Instance()->Delete(this); }

void CameraEffect::PostUpdate() {
    timeout += Time::Delta();
    UpdateFade();
    if (timeout > Length) Loop ? Play() : Stop();
    OnUpdate();
}

void CameraEffect::UpdateFade() {
    fadeState = FadeState::Full;
    if (FadeIn > 0) {
        fadeInNormalized = std::min(timeout / FadeIn, 1.0f);
        if (timeout < FadeIn) fadeState = FadeState::FadeIn;
    }
    // Tested second, so fading out wins where the two fades overlap. With Length 1 and FadeOut
    // 0.5, a timeout of 0.75 gives 0.25 / 0.5 = 0.5.
    if (FadeOut > 0) {
        const float fadingSeconds = timeout - (Length - FadeOut);
        fadeOutNormalized = std::max(fadingSeconds / FadeOut, 0.0f);
        if (fadingSeconds > 0) fadeState = FadeState::FadeOut;
    }
}

float CameraEffect::Faded(float amplitude) const {
    if (fadeState == FadeState::FadeIn) return Utils::Interpolation::LerpS3(0.0f, amplitude, 1 - fadeInNormalized);
    if (fadeState == FadeState::FadeOut) return Utils::Interpolation::LerpS2(amplitude, 0.0f, fadeOutNormalized);
    return amplitude;
}

}  // namespace Game::Character::CameraEffects
