#pragma once

#include "game/camera_input/input/input_filter.hpp"
#include "game/missions/cutscenes/cutscene_manager.hpp"

namespace engine {
class PathAgent;
class Picture;
}  // namespace engine
namespace Game::Character {
class CameraMode;
}

namespace Game::GlobalComponent {

/// Fades the cutscene panel's picture from one colour to another, and leaves it clear at the end.
class AnimatePanel final : public Cutscene {
public:
    static void Describe(engine::Type<AnimatePanel>& type);

    void StartScene() override;

    engine::Color StartColor;
    engine::Color EndColor;
    engine::Color CurrentColor;
    float TimeOut = 1;
    float Speed = 1;

private:
    void OnFrame() override;

    float timer = 0;
    engine::Ref<engine::Picture> img;
};

/// Walks the hero along the navigation mesh to a point, in place of the user's controls.
class CutscenePlayerMoveToPoint final : public Cutscene {
public:
    static void Describe(engine::Type<CutscenePlayerMoveToPoint>& type);

    void StartScene() override;
    void EndScene(bool check) override;

    float MoveSpeed = 1;
    engine::Ref<engine::Object> StartPosition;
    engine::Ref<engine::Object> EndPosition;
    float DistanceToPoint = 0.5f;

private:
    static constexpr int kFilterSamples = 10;
    static constexpr float kRouteSeconds = 0.25f;

    void OnStep() override;
    engine::Routine MoveToPoint();

    engine::Ref<Character::Player> player;
    engine::Ref<engine::Object> playerTransform;
    engine::Ref<engine::PathAgent> agent;
    Character::InputFilter velocityFilter{kFilterSamples, 1};
    engine::RoutineHandle route;
};

/// Holds the camera at a point, turning after the hero, with a mode taken from a pool.
class CustscenCameraControl final : public Cutscene {
public:
    static void Describe(engine::Type<CustscenCameraControl>& type);

    void StartScene() override;
    void EndScene(bool check) override;

    /// The template of the mode.
    engine::Ref<engine::Object> CameraMode;
    engine::Ref<engine::Object> Target;
    engine::Ref<engine::Object> CameraPosition;

private:
    void OnLateFrame() override;
    void PlaceCamera();

    engine::Ref<engine::Object> cameraTransform;
    engine::Ref<Character::CameraMode> cameraMode;
    bool isChangeMode = true;
};

}  // namespace Game::GlobalComponent
