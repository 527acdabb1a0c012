#pragma once

#include "engine/engine.hpp"

// Characters and markers of the camera demo scenes.

#include "game/camera_input/input/input_filter.hpp"

class HitEntity;

namespace engine {
class MeshView;
class PathAgent;
}  // namespace engine

namespace Game::Character {
class AnimationController;
class Human;
class InputManager;
}  // namespace Game::Character

namespace Game::Demo {

/// A marker that walks by the camera's presets: along the view in the third-person one, to the clicked point in the
/// views from above.
class DummyPlayer final : public engine::Component {
public:
    static void Describe(engine::Type<DummyPlayer>& type);

private:
    void OnStart() override;
    void OnStep() override;
    void ThirdPersonStep();
    void RPGStep();

    engine::Ref<engine::Object> cam;
    engine::Ref<Character::InputManager> inputManager;
    engine::Vec3 targetPos;
};

/// The ring on the ground where a click sent the character, or round the enemy that it goes for. It pulses twice as
/// it appears.
class RTSProjector final : public engine::Component {
public:
    static void Describe(engine::Type<RTSProjector>& type);
    static engine::Ref<RTSProjector> Instance();

    void Enable();
    void Disable();
    void Project(engine::Vec3 position, engine::Color color);

    /// Seconds of the pulses.
    float AnimTimeout = 0.5f;
    /// Metres above the point from which it shines down.
    float Distance = 3;
    /// Degrees of its cone.
    float FovMax = 40;
    float FovMin = 20;

private:
    void OnCreate() override;
    void OnFrame() override;
    void SetFieldOfView(float degrees);

    /// Its ring: the spot that its cone lights on the ground.
    engine::Ref<engine::MeshView> projector;
    engine::Vec3 ringScale{1, 1, 1};
    float timeout = 0;
};

/// Walks its character to where the user clicks, and has it fight the enemy clicked on. It steers in the views from
/// above, whose presets give waypoints; in the others the character's own steering holds.
class AIController final : public engine::Component {
public:
    static void Describe(engine::Type<AIController>& type);

    /// Switches it and its path agent on or off, and forgets the target.
    void Activate(bool status);
    /// Whether it steers its character in this frame.
    bool Steers() const;

    /// Metres within which it strikes the enemy target.
    float AttackDistance = 5;
    /// Metres by which a new target must differ from the last to count.
    float TargetChangeTolerance = 1;
    /// Metres above the ground at which it looks.
    float TargetLookOffset = 1.4f;

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnStep() override;

    void ReadInput();
    void SetTarget(engine::Vec3 target);
    void FollowEnemy();
    /// The wanted move, and where to look.
    std::pair<engine::Vec3, engine::Vec3> Walk();
    void Strike();

    engine::Ref<engine::PathAgent> agent;
    engine::Ref<Character::AnimationController> animController;
    engine::Ref<Character::InputManager> inputManager;
    engine::Ref<Character::Human> human;
    engine::Vec3 targetPos;
    engine::Ref<HitEntity> enemyTarget;
    bool attackEnemy = false;
    bool stickMove = false;
    Character::InputFilter velocityFilter{10, 1};
};

/// Feeds the custom input preset from the mouse: the wheel zooms, a click sets a waypoint and a held button pans.
class TestCustomInput final : public engine::Component {
public:
    static void Describe(engine::Type<TestCustomInput>& type);

private:
    void OnFrame() override;
};

/// Takes the character out of the scene and puts a new one where it stood.
class SpawnDespawn final : public engine::Component {
public:
    static void Describe(engine::Type<SpawnDespawn>& type);

    void Spawn();
    void Despawn();

    /// The template of the character.
    engine::Ref<engine::Object> Character;
    engine::Ref<engine::Object> current;
    engine::Vec3 position;
};

}  // namespace Game::Demo
