/*
 * Builds a camera rig for tests to derive from, with helpers that switch modes, turn the view and
 * move the hero. The constructor loads the scene, runs a frame and then keeps the hero, director,
 * camera and view that the helpers use.
 */
#pragma once

#include "engine/input/virtual_controls.hpp"
#include "game/camera_input/director/camera_manager.hpp"
#include "tests/support/run_test.hpp"

/// A rig with every mode, following a bare object at the origin. The code's figures hold, not the pack's texts.
class CameraRigTest : public RunTest {
protected:
    using ModeType = Game::Character::Modes::Type;

    CameraRigTest() {
        // Must come before the scene loads, while the configurations have yet to read their texts.
        for (const std::string& text : engine::Pack::List("Config", ".text.json")) engine::Pack::Provide(text, "{}");
        LoadScene(R"({"Hero": {}, "GameCamera": {"extends": "camera/developer_rig", "children": {
            "MainCamera": {"position": [0, 0, -2]},
            "CameraManager": {"CameraManager": {"CameraTarget": "/Hero"}}}}})");
        RunFrames();
        hero = engine::Scenes::FindObject("Hero");
        director = Game::Character::CameraManager::Instance();
        camera = director->ViewCamera;
        view = camera->Host();
    }

    /// Switches, and waits until the blend and the hold behind the target are over.
    Game::Character::Config& Enter(ModeType type) {
        const auto mode = director->SetMode(type);
        RunSeconds(1.5f);
        return *mode->Configuration();
    }

    void Look(float right, float up) {
        lookX.Set(right);
        lookY.Set(up);
        // The axes are held for this one frame and then set to zero, so later frames do not go on
        // turning.
        RunFrames();
        lookX.Set(0);
        lookY.Set(0);
    }

    void MoveHero(engine::Vec3 metresPerSecond, float seconds) {
        // Moves in whole steps, so a time that is no multiple of the step is rounded up.
        for (float time = 0; time < seconds; time += engine::Time::Step()) {
            hero->Move(metresPerSecond * engine::Time::Step());
            RunFrames();
        }
    }

    float Yaw() const { return engine::AngleDifference(0, view->Euler().y); }
    float Tilt() const { return engine::AngleDifference(0, view->Euler().x); }
    float DistanceToHero() const { return engine::Distance(view->Position(), hero->Position()); }

    engine::Ref<engine::Object> hero;
    engine::Ref<Game::Character::CameraManager> director;
    engine::Ref<engine::Camera> camera;
    engine::Ref<engine::Object> view;
    // Member initialisers run before the constructor's body, so both axes are registered before
    // the scene loads.
    engine::VirtualAxis lookX = engine::VirtualAxis::Register("Horizontal_R");
    engine::VirtualAxis lookY = engine::VirtualAxis::Register("Vertical_R");
};
