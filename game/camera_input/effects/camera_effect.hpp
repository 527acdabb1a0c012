#pragma once

#include "engine/render/camera.hpp"

namespace Game::Character::CameraEffects {

/// The effects that content can name.
enum class Type { Explosion, Stomp, Earthquake, Yes, No, FireKick, SprintShake };

/// A short disturbance of the camera, laid over the pose that its mode gave it.
class CameraEffect : public engine::Component {
public:
    static void Describe(engine::Type<CameraEffect>& type);

    virtual void Init();
    /// Restarts one that is playing.
    void Play();
    void Stop();
    bool Playing() const { return playing; }
    /// One frame of a playing effect.
    void PostUpdate();
    /// Takes it off the manager's list.
    void Delete();

    bool Loop = false;
    /// Seconds.
    float Length = 1;
    float FadeIn = 0.5f;
    float FadeOut = 0.5f;

protected:
    enum class FadeState { FadeIn, Full, FadeOut };

    virtual void OnPlay() {}
    /// Called as the effect stops; the counterpart of `OnPlay`.
    virtual void OnStop() {}  // NOLINT(bugprone-virtual-near-miss)
    virtual void OnUpdate() {}

    /// The camera's object.
    engine::Object& View() const { return viewCamera->Host(); }
    /// What the fades leave of `amplitude` now.
    float Faded(float amplitude) const;

    /// Seconds since it began to play.
    float timeout = 0;
    float fadeInNormalized = 0;
    float fadeOutNormalized = 0;
    FadeState fadeState = FadeState::FadeIn;

private:
    void OnStart() override;
    void UpdateFade();

    bool playing = false;
    engine::Ref<engine::Camera> viewCamera;
};

}  // namespace Game::Character::CameraEffects
