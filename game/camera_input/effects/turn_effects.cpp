/*
 * Turns the view for shakes, kicks and head gestures. Each effect stores in diff the turn it
 * applied last, and applies only the change to the new one, because the view's direction carries
 * over between frames. OnPlay clears diff, so a restart leaves the last turn in the view.
 */
#include "game/camera_input/effects/turn_effects.hpp"

#include "game/camera_input/effects/noise.hpp"
#include "game/camera_input/utilities/interpolation.hpp"

using namespace engine;
using namespace Game::Character::Utils::Interpolation;

namespace Game::Character::CameraEffects {

// The modes begin each frame from the direction that the camera has, so an effect takes back its last turn.

void ShakeView(Object& view, float speed, float size, Vec3& diff) {
    const Vec3 shake = SmoothRandom::GetVector3(speed) * size;
    view.SetEuler(view.Euler() - diff + shake);
    diff = shake;
}

DESCRIBE(NoiseShake) { FIELDS(Size, Speed); }

REGISTER_TYPE(SprintShake);
REGISTER_TYPE(Earthquake);

DESCRIBE(FireKick) { FIELDS(KickTime, KickAngle); }

void FireKick::OnPlay() {
    diff = 0;
    KickTime = Clamp(KickTime, 0, Length);
}

void FireKick::OnUpdate() {
    const float kick = timeout < KickTime ? LerpS2(0.0f, KickAngle, timeout / KickTime)
                                          : LerpS(KickAngle, 0.0f, Fraction(KickTime, Length, timeout));
    // Here diff holds the negated last kick: after a kick of 2 degrees it is -2, so a kick of 3
    // tilts by 1 more.
    View().SetEuler(View().Euler() - Vec3(diff + kick, 0, 0));
    diff = -kick;
}

DESCRIBE(HeadGesture) { FIELDS(Angle, Speed); }

void HeadGesture::OnPlay() {
    diff = 0;
    origPos = View().Position();
}

void HeadGesture::OnUpdate() {
    const bool leaving = fadeState == FadeState::FadeOut;
    // While fading out, the position glides from the held one to where the mode has put the
    // camera.
    View().SetPosition(leaving ? LerpS2(origPos, View().Position(), fadeOutNormalized) : origPos);

    const float angle = std::sin(timeout * Speed) * Faded(Angle);
    Swing(angle - diff);
    diff = angle;
}

REGISTER_TYPE(Yes);
REGISTER_TYPE(No);

void Yes::Swing(float degrees) { View().SetEuler(View().Euler() + Vec3(degrees, 0, 0)); }

void No::Swing(float degrees) { View().SetLocalEuler(View().LocalEuler() + Vec3(0, degrees, 0)); }

}  // namespace Game::Character::CameraEffects
