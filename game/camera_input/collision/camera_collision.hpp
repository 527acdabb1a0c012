#pragma once

#include "engine/render/camera.hpp"
#include "game/camera_input/collision/view_collision.hpp"

namespace Game::Character {

/// Keeps the level out of the view of the orbiting camera modes. Its `CollisionConfig` is on the same object.
class CameraCollision final : public engine::Component {
public:
    static void Describe(engine::Type<CameraCollision>& type);
    static engine::Ref<CameraCollision> Instance();

    /// What the walls leave of a view.
    struct Room {
        /// The share of the way from the head to the wanted pivot.
        float targetFraction = 1;
        /// From that pivot to the camera.
        float distance = 0;
        /// What the walls behind the pivot leave of `distance`, before the camera comes in further to keep the
        /// character in sight.
        float viewDistance = 0;
    };

    /// Also adapts the camera's near clip plane to the distance.
    Room ProcessCollision(engine::Vec3 cameraTarget, engine::Vec3 head, engine::Vec3 direction, float distance);
    /// The distance that one ray, straight back from the camera's direction, allows.
    float ProcessCollisionFromOstrel(engine::Vec3 cameraTarget, float distance) const;
    ViewCollision::CollisionClass GetCollisionClass(const engine::Collider& collider) const;

    void SetCollisionConfig(const std::string& set) { config->SetCameraMode(set); }
    std::string GetCollisionConfig() const { return config->GetCurrentMode(); }
    void Enable(bool enable) { collides = enable; }

    float GetRaycastTolerance() const { return config->GetFloat("RaycastTolerance"); }
    float GetClipSpeed() const { return config->GetFloat("ClipSpeed"); }
    float GetTargetClipSpeed() const { return config->GetFloat("TargetClipSpeed"); }
    float GetReturnSpeed() const { return config->GetFloat("ReturnSpeed"); }
    float GetReturnTargetSpeed() const { return config->GetFloat("ReturnTargetSpeed"); }
    float GetHeadOffset() const { return config->GetFloat("HeadOffset"); }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    float ProcessView(engine::Vec3 pivot, engine::Vec3 direction, float distance) const;
    void SetNearClipPlane(float metres);

    engine::Ref<engine::Camera> viewCamera;
    engine::Ref<Config> config;
    bool collides = true;
    float standartNeapClipPlane = 0;
    float cameraNearClipPlanes = 0;
};

}  // namespace Game::Character
