#pragma once

#include "engine/engine.hpp"

namespace Game::Character {

/// Carries objects to a position or rotation over a number of physics steps.
class Tweener final : public engine::Component {
public:
    using OnFinish = engine::Listener<>;

    /// Made under the camera's root when the scene has none.
    static engine::Ref<Tweener> Instance();

    /// A tween whose object is destroyed is dropped without its callback.
    void MoveTo(engine::Ref<engine::Object> transform, engine::Vec3 targetPos, float time, OnFinish onFinish = {});
    void RotateTo(engine::Ref<engine::Object> transform, engine::Quat targetRot, float time, OnFinish onFinish = {});

private:
    struct Tween {
        engine::Ref<engine::Object> Transform;
        /// Poses the object at a share of the way.
        std::function<void(float)> update;
        float Time = 0;
        OnFinish callback;
        /// The time gone by.
        float Timeout = 0;
    };

    void OnCreate() override;
    void OnStep() override;

    std::vector<Tween> tweens;
};

}  // namespace Game::Character
