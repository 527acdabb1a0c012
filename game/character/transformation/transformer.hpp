#pragma once

#include "engine/engine.hpp"

class HitEntity;

namespace Game::Character {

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
    X6
};

/// Turns a robot, the hero or one of the city's, into its vehicle and back.
class Transformer final : public engine::Component {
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

    /// Never for a city robot.
    bool UnderRoof() const;
    bool EnoughSpaceForRobot() const;
    bool EnoughSpaceForCar() const;

    Character::TransformerType TransformerType = Character::TransformerType::CrossCoupe;
    bool isBigTransformer = false;
    bool isPlayer = false;
    ObjectRef robotModel;
    ObjectRef transformationModel;
    /// Seconds.
    float timeToTPose = 0.3f;
    float timeToTransformation = 3.54f;
    ObjectRef carPrefab;
    /// The vehicle's position along the robot's axes.
    engine::Vec3 carOffset;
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

    bool Free(engine::Vec3 from, engine::Vec3 direction, float distance) const;

    bool inited = false;
};

}  // namespace Game::Character
