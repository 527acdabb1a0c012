/*
 * Moves and turns objects gradually: MoveTo and RotateTo queue a closure that poses the object at
 * a share of the way, and OnStep advances the queue and runs the callback of a tween that has
 * reached its time.
 */
#include "game/character/climbing/tweener.hpp"

#include "game/camera_input/utilities/camera_instance.hpp"

using namespace engine;

namespace Game::Character {

REGISTER_TYPE(Tweener);

Ref<Tweener> Tweener::Instance() { return Utils::CameraInstance::ServiceOf<Tweener>("Tweener"); }

void Tweener::OnCreate() { Service<Tweener>::Register(this); }

void Tweener::MoveTo(Ref<Object> transform, Vec3 targetPos, float time, OnFinish onFinish) {
    // The start is read once, here, so each step interpolates along a fixed line and not from the
    // pose of the step before.
    const auto update = [=, start = transform->Position()](float share) {
        transform->SetPosition(Lerp(start, targetPos, share));
    };
    tweens.push_back({transform, update, time, std::move(onFinish)});
}

void Tweener::RotateTo(Ref<Object> transform, Quat targetRot, float time, OnFinish onFinish) {
    const auto update = [=, start = transform->Rotation()](float share) {
        transform->SetRotation(Slerp(start, targetRot, share));
    };
    tweens.push_back({transform, update, time, std::move(onFinish)});
}

void Tweener::OnStep() {
    // A callback may start another tween.
    for (Tween& tween : std::exchange(tweens, {})) {
        // Skipping is enough to drop it, because the exchanged list dies with the loop.
        if (!tween.Transform || tween.Transform->Destroyed()) continue;
        tween.Timeout += Time::Delta();
        // With Time 2 and steps of 0.5 the shares are 0.25, 0.5, 0.75 and 1.
        tween.update(tween.Timeout / tween.Time);
        if (tween.Timeout < tween.Time) {
            tweens.push_back(std::move(tween));
        } else {
            tween.callback();
        }
    }
}

}  // namespace Game::Character
