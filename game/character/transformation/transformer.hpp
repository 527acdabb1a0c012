#pragma once

#include "engine/physics/listeners.hpp"

class HitEntity;
namespace engine {
class Animator;
class BoxCollider;
}  // namespace engine
namespace Game::Enemy {
class BaseNPC;
}

namespace Game::Character {

class AnimationController;
class Player;

enum class TransformerForm { Robot, Car };

enum class TransformerType {
    CrossCoupe,
    FireCar,
    Ball,
    Muscule,
    Moto,
    FutureAircraft,
    AircraftSU37,
    Helicopter,
    Tank,
    Wagon,
    X6,
    Shark
};

/// Turns a robot, the hero or one of the city's, into its vehicle and back.
class Transformer final : public engine::Component, public engine::CollisionListener {
public:
    using ObjectRef = engine::Ref<engine::Object>;

    static void Describe(engine::Type<Transformer>& type);

    /// Once in a life.
    void Init(TransformerForm form);
    void DeInit();

    /// A city robot steps out of `existingCar` and attacks `target`.
    void Transform(ObjectRef existingCar = {}, engine::Ref<HitEntity> target = {});
    /// At once, without the animation.
    void ResetToRobotForm();

    /// These three do nothing for a city robot.
    void SetCollisionConfig() const;
    void SetButtonState(bool shown) const;
    void CharacterSensorSetActive(bool active) const;

    /// Never for a city robot.
    bool UnderRoof() const;
    bool EnoughSpaceForRobot() const;
    bool EnoughSpaceForCar() const;

    void OnCollisionBegin(const engine::Collision& collision) override;

    Character::TransformerType TransformerType = Character::TransformerType::CrossCoupe;
    bool isBigTransformer = false;
    bool isPlayer = false;
    bool DebugLog = false;
    ObjectRef robotModel;
    ObjectRef transformationModel;
    /// Seconds.
    float timeToTPose = 0.3f;
    float timeToTransformation = 3.54f;
    ObjectRef carPrefab;
    /// The vehicle's position along the robot's axes.
    engine::Vec3 carOffset;
    /// Grows to the vehicle's size, and so makes room for it.
    engine::Ref<engine::BoxCollider> transformationCollider;
    /// The speed of the animation on the way to the robot.
    float animationDirection = 1;
    engine::LayerMask SpaceCheckMask;
    /// Metres that must be free for the vehicle.
    int SpaceCheckSizeFront = 0;
    int SpaceCheckSizeBack = 0;

    TransformerForm currentForm = TransformerForm::Robot;
    bool transformating = false;
    /// Tenths of a second that the hero has spent on foot.
    int usecounter = 0;

private:
    void OnStart() override { Init(TransformerForm::Robot); }
    void OnFrame() override;
    void OnStep() override;

    bool Free(engine::Vec3 from, engine::Vec3 direction, float distance) const;

    engine::Routine TransformToCar();
    engine::Routine TransformToRobot(ObjectRef existingCar, engine::Ref<HitEntity> target);
    void SetTransformating(bool running);
    void PreparePlayer(bool toVehicle, float seconds) const;
    void ShowTransformation(float speed) const;
    void HideTransformation() const;
    void EnterCar();
    void LeaveCar();
    void ReleaseCar();
    /// Or the pool would refill the robot's health through the vehicle.
    void StopSharingHealth() const;
    void StandAsRobot();
    void EnableNpcController(bool enabled) const;

    engine::Ref<engine::Animator> mainAnimator;
    engine::Ref<engine::Animator> transformAnimator;
    engine::Ref<AnimationController> mainController;
    engine::Ref<Enemy::BaseNPC> baseNpc;
    engine::Ref<HitEntity> owner;
    engine::Ref<engine::Body> rb;
    engine::Ref<Player> player;
    ObjectRef transformationButton;
    ObjectRef car;
    engine::Vec3 trColSize;
    float transformationStartTime = 0;
    std::optional<float> transformationTryTime;
    float hitTimer = 1;
    bool inited = false;
};

}  // namespace Game::Character
