#pragma once

#include "game/vehicles/car/car_specific.hpp"

namespace Game::Vehicle {

/// Bends a rider's arms, spine and chest to follow the handlebar, between poses stored for full left, middle and full
/// right.
class MotorcicleHandsPositionController final : public engine::Component {
public:
    /// Local euler angles of a bone in one pose.
    struct BoneState {
        static void Describe(engine::Type<BoneState>& type);
        engine::Vec3 rotation;
    };
    struct BoneHandler {
        static void Describe(engine::Type<BoneHandler>& type);
        engine::Ref<engine::Object> bone;
        BoneState TurnLeftState;
        BoneState MiddleState;
        BoneState TurnRightState;
    };
    struct Arm {
        static void Describe(engine::Type<Arm>& type);
        BoneHandler Upperarm;
        BoneHandler Forearm;
    };
    struct Spine {
        static void Describe(engine::Type<Spine>& type);
        engine::Ref<engine::Object> spineTransform;
        engine::Vec3 maxSpinePosition;
        engine::Vec3 zeroSpinePosition;
        engine::Ref<engine::Object> chestTransform;
        engine::Vec3 maxChestPosition;
        engine::Vec3 zeroChestPosition;
    };

    static void Describe(engine::Type<MotorcicleHandsPositionController>& type);

    void SetArms(engine::Ref<engine::Object> lUpperArm, engine::Ref<engine::Object> lForeArm,
                 engine::Ref<engine::Object> rUpperArm, engine::Ref<engine::Object> rForeArm);

    // For authoring the poses on a seated rider: each stores the arms' present local angles as that pose, and each
    // `SetCharacter…` puts the arms into the pose stored.
    void SetMiddlePosition() { Store(&BoneHandler::MiddleState); }
    void SetLeftPosition() { Store(&BoneHandler::TurnLeftState); }
    void SetRightPosition() { Store(&BoneHandler::TurnRightState); }
    void SetCharacterMiddlePosition() { Apply(&BoneHandler::MiddleState); }
    void SetCharacterLeftPosition() { Apply(&BoneHandler::TurnLeftState); }
    void SetCharacterRightPosition() { Apply(&BoneHandler::TurnRightState); }

    Spine spine;
    Arm LeftArm;
    Arm RightArm;
    engine::Ref<engine::Object> SteeringWheel;
    /// Degrees of the handlebar at full lock, and straight ahead.
    float MaxSteeringAngle = 40;
    float ZeroSteeringAngle = 0;

private:
    void OnFrame() override;
    static void Bend(BoneHandler& handler, float turn);
    void Store(BoneState BoneHandler::*pose);
    void Apply(BoneState BoneHandler::*pose);
};

/// The seat model of a motorcycle, with its handlebar.
class MotorcycleSpecific final : public CarSpecific {
public:
    static constexpr float IKDriverUpdateTime = 3;

    static void Describe(engine::Type<MotorcycleSpecific>& type);

    engine::Ref<engine::Object> DriverModel;
    engine::Ref<engine::Object> Helm;
    /// Degrees that the handlebar turns at full lock.
    float HelmAngle = 40;
    engine::Ref<engine::Object> FrontWheelPoint;
    engine::Ref<MotorcicleHandsPositionController> HandsController;
    /// Degrees.
    float MaxLeanAngle = 35;
};

}  // namespace Game::Vehicle
